/*
 * Checks how UIBlock keeps input from the game: a touch layer over the screen or inside a dialog,
 * a spinner, stopped time and switched-off colliders. Each test launches into the game, blocks and
 * unblocks through the instance, and looks at the objects, the time scale or the log. Settings are
 * changed before a launch, so a test that needs other ones launches again.
 */
#include "engine/physics/overlap_shape.h"
#include "engine/ui/elements.h"
#include "support/app_test.h"
#include "ui/ui_block.h"

namespace {

class InputBlock : public AppTest {
protected:
    void SetUp() override {
        settings["blockUiDisableColliders"] = true;
        LaunchToGame();
    }

    static UIBlock& Block() { return *UIBlock::Instance(); }
    static bool SpinnerShows() {
        return Block().spinnerImage->Owner().IsActive() && Block().bgImage->Owner().IsActive();
    }
};

TEST_F(InputBlock, PutsTheTouchLayerBehindADialogsOwnChildren) {
    Object& dialog = Object::Create("Dialog");
    for (const char* name : {"Scrim", "Card", "Button"})
        dialog.AddChild(name);
    // The layer must become child 0: added last, it would lie over the dialog's own buttons and
    // take their taps.
    Block().blockUiPopup(dialog);
    ASSERT_EQ(dialog.ChildCount(), 4U);
    EXPECT_EQ(dialog.Child(0).name, "TouchLayer(Clone)");
    EXPECT_EQ(dialog.Child(1).name, "Scrim");
}

TEST_F(InputBlock, WithoutADialogOrATouchLayerLogsAndChangesNothing) {
    constexpr std::string_view complaint = "Pelko: No se ha asignado un prefab de bloqueo de clicks";
    Block().blockUiPopup(nullptr);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(complaint));

    settings["customBlockTouchPrefab"] = nullptr;
    // The log holds one complaint after this launch, not two, so the launch has also emptied it.
    LaunchToGame();
    Object& dialog = Object::Create("Dialog");
    dialog.AddChild("Card");
    Block().blockUiPopup(dialog);
    EXPECT_EQ(dialog.ChildCount(), 1U);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(complaint));
}

TEST_F(InputBlock, SwallowsEveryTapWhileOn) {
    int taps = 0;
    Object& canvas = Object::Create("ProbeCanvas");
    MakeCanvas(canvas, 100);
    MakeButton(Element(canvas, "Probe", {{0, 0}, {120, 120}, Anchor::bottomLeft}), [&taps] { ++taps; });
    Frames();
    Tap("Probe");
    // The second argument leaves time running. The tap below falls on the touch layer, so of the
    // three taps only the first and last count.
    Block().BlockUi({}, false);
    Frames();
    Tap("Probe");
    Block().UnblockUi();
    Frames(2);
    Tap("Probe");
    EXPECT_EQ(taps, 2);

    // A dialog's own layer shields what lies behind it in the same way.
    Object& dialog = Template::Load("UpdateDialog")->Instantiate();
    Block().blockUiPopup(dialog);
    Frames();
    Tap("Probe");
    EXPECT_EQ(taps, 2);
}

TEST_F(InputBlock, StopsTimeOnlyWhenAskedButAlwaysStartsItAgain) {
    Time::SetScale(0.5f);
    Block().BlockUi({}, false);
    Frames();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(SpinnerShows());
    EXPECT_TRUE(IsActive("TouchLayer(Clone)"));

    Block().UnblockUi();
    Frames();
    // Unblocking sets the scale to 1; it does not bring back the 0.5 from before the block.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SpinnerShows());
    EXPECT_FALSE(IsActive("TouchLayer(Clone)"));

    Block().BlockUi();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Logged("Pelko: UIBlock."),
                ElementsAre("Pelko: UIBlock.Blocked", "Pelko: UIBlock.Unblocked", "Pelko: UIBlock.Blocked"));
    // Starts time again, which the block above has stopped.
    Block().UnblockUi();
}

TEST_F(InputBlock, GivesBackEveryColliderItSwitchedOffEvenAfterASecondBlock) {
    const auto shape = [](std::string name) -> OverlapShape& {
        return Object::Create(std::move(name)).Add<OverlapShape>();
    };
    OverlapShape& peg = shape("Peg");
    OverlapShape& pointer = shape("Pointer");
    OverlapShape& asleep = shape("Asleep");
    // Off before any block, so unblocking must not switch it on.
    asleep.SetEnabled(false);

    Block().BlockUi();
    EXPECT_FALSE(peg.IsEnabled() || pointer.IsEnabled());
    // This block finds the colliders already off. It must not replace the record of what the first
    // one switched off, or a single unblock could not give them back.
    Block().BlockUi();
    Block().UnblockUi();
    EXPECT_TRUE(peg.IsEnabled() && pointer.IsEnabled());
    EXPECT_FALSE(asleep.IsEnabled());
}

TEST_F(InputBlock, LeavesCollidersAloneUnlessTheSettingsSaySo) {
    settings["blockUiDisableColliders"] = false;
    LaunchToGame();
    OverlapShape& peg = Object::Create("Peg").Add<OverlapShape>();
    Block().BlockUi();
    EXPECT_TRUE(peg.IsEnabled());
    Block().UnblockUi();
}

TEST_F(InputBlock, TurnsTheSpinnerOnceABlock) {
    Object& spinner = Block().spinnerImage->Owner();
    const float before = spinner.rotation;
    Block().BlockUi();
    Frames(5);
    // Half a unit a frame, 5 * 0.5 = 2.5, although the block has set the time scale to 0.
    EXPECT_FLOAT_EQ(spinner.rotation, before - 2.5f);
    Block().UnblockUi();
}

} // namespace
