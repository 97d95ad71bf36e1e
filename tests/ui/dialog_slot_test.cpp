/*
 * Opens the update dialog through a slot in the running game and checks where it is parented, when
 * it takes input and when it counts as closed.
 */
#include "support/app_test.h"
#include "ui/dialog_slot.h"

namespace {

class DialogSlots : public AppTest {
protected:
    void SetUp() override { LaunchToGame(); }

    DialogSlot slot;
};

TEST_F(DialogSlots, OpenUnderThePersistentHostWithTheTouchLayerBehind) {
    Object& dialog = slot.Open(*Template::Load("UpdateDialog"));
    EXPECT_EQ(dialog.Parent()->name, DialogSlot::hostName);
    EXPECT_EQ(dialog.Child(0).name, "TouchLayer(Clone)");
    EXPECT_TRUE(slot.IsOpen() && slot.TakesInput());

    Scenes::Load("Menu");
    Drive().UntilObject("PlayButton");
    EXPECT_TRUE(slot.IsOpen());
    EXPECT_TRUE(IsActive("UpdateButton"));
}

TEST_F(DialogSlots, CloseOnceFadedOutAndTakeTheirRootAlong) {
    slot.Open(*Template::Load("UpdateDialog"));
    Wait(0.5);
    // Hiding only starts the fade: input stops at once, but the slot stays open until the fade
    // ends.
    slot.Hide();
    EXPECT_TRUE(slot.IsOpen());
    EXPECT_FALSE(slot.TakesInput());
    Wait(0.5);
    EXPECT_FALSE(slot.IsOpen());
    EXPECT_FALSE(slot.dialog());
    // Hiding a slot that is already closed has to be harmless.
    slot.Hide();
}

TEST_F(DialogSlots, OpenAtTheSceneRootWithoutAHost) {
    // The frame lets the host's destruction take effect before the slot looks for it.
    Scenes::Find(DialogSlot::hostName)->Destroy();
    Frames();
    Object& dialog = slot.Open(*Template::Load("UpdateDialog"));
    EXPECT_FALSE(dialog.Parent());
}

} // namespace
