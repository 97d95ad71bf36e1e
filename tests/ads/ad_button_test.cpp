/*
 * Checks when the rewarded ad button and the ad test action are visible, and whether the action
 * reaches the mediation service. The tests choose build type, settings and modules before
 * launching, then spawn the component and run frames so it can react. Calls are read back from the
 * spy, visibility from the object named Test.
 */
#include "ads/ad_button.h"
#include "ads/ad_test.h"

class AdButtons : public AdTest {
protected:
    AdButtons() { settings["AppLovinSettings"]["DelayInitRewarded"] = 0; }
};

TEST_F(AdButtons, TheRewardedButtonHidesUntilAVideoIsReadyAndThenComesBack) {
    LaunchWithAds();
    Spawn<AdButton>();
    Frames();
    EXPECT_FALSE(IsActive("Test"));
    Drive().Until([] { return AdvertisementManager::IsRewardedVideoReady(); }, "a rewarded video to load");
    // The button notices readiness by polling, so a full interval has to pass before it must be
    // visible.
    Wait(AdButton::pollSeconds);
    EXPECT_TRUE(IsActive("Test"));
}

TEST_F(AdButtons, TheRewardedButtonShowsAtOnceInADebugBuildUnlessRewardedVideosAreOff) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "switched off");
        debug = true;
        settings["enableRewardedVideo"] = enabled;
        LaunchWithAds();
        Spawn<AdButton>();
        Wait(1);
        EXPECT_EQ(IsActive("Test"), enabled);
    }
}

TEST_F(AdButtons, TheTestActionOpensTheNetworksTestScreenOnlyInADebugBuild) {
    debug = true;
    LaunchWithAds();
    Spawn<AdvertisementTestAction>().ShowMediationTest(3);
    Frames();
    EXPECT_THAT(Spy().calls, Contains(Field(&AdServiceSpy::Call::name, "ShowMediationDebugger")));
    EXPECT_TRUE(IsActive("MediationDebugger"));

    debug = false;
    LaunchWithAds();
    Spawn<AdvertisementTestAction>();
    Frames();
    EXPECT_FALSE(IsActive("Test"));
}

TEST_F(AdButtons, TheTestActionDoesNothingWithoutTheAdsModule) {
    debug = true;
    // Replaces the fixture's module list, leaving the bus alone. The empty call list then shows
    // that nothing reached the service.
    UseModules({"MessageManager"});
    LaunchWithAds();
    Spawn<AdvertisementTestAction>().ShowMediationTest(0);
    Frames();
    EXPECT_THAT(Spy().calls, IsEmpty());
}
