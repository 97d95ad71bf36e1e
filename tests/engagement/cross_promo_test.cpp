/*
 * Tests that cross promotion is present and opens only under the right conditions. The module
 * exists only with its settings flag, and the button needs the consent of both the rate settings
 * and the device. When the popup does open, a tap on its picture must be reported back with the
 * picture's name.
 */
#include "engagement/cross_promo_manager.h"
#include "rating/store_review.h"
#include "support/app_test.h"

namespace {

using CrossPromotion = AppTest;

TEST_F(CrossPromotion, HoldsItsPlaceInTheModuleListOnlyWithItsFlag) {
    for (const bool on : {true, false}) {
        settings["LoadCrossPromoModule"] = on;
        LaunchToGame();
        const auto modules = Scenes::FindAll<CrossPromoManager>();
        EXPECT_THAT(modules, SizeIs(on ? 1 : 0)) << "An inactive module is not found.";
    }
}

struct ButtonCase {
    bool allowed;
    bool deviceShows;
    bool shown;
};

class CrossPromoButtons : public AppTest, public WithParamInterface<ButtonCase> {};

TEST_P(CrossPromoButtons, OpenThePopupOnlyWhenTheRateSettingsAndTheDeviceAgree) {
    settings["rateSettings"]["activateCrosspromo"] = GetParam().allowed;
    device["crossPromo"]["shows"] = GetParam().deviceShows;
    LaunchToGame();
    Spawn<CrosspromoButton>().buttonAction();
    Frames();
    // The setting is checked before the device is asked. With {true, false, false} the call is
    // made once and still no popup appears.
    EXPECT_THAT(Calls("crossPromo", "ShowPopup"), SizeIs(GetParam().allowed ? 1 : 0));
    // Stops the test on a mismatch, because the tap below needs the popup.
    ASSERT_EQ(IsActive("CrossPromoPopup"), GetParam().shown);
    if (GetParam().shown) {
        Tap("CrossPromoImage");
        EXPECT_THAT(Calls("crossPromo", "Closed"),
                    ElementsAre(Json{{"imageClicked", true}, {"imageName", "promo_block_party"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, CrossPromoButtons,
                         Values(ButtonCase{false, true, false}, ButtonCase{true, false, false},
                                ButtonCase{true, true, true}));

} // namespace
