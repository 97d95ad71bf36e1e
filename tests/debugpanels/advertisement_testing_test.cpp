/*
 * Presses the buttons of the ad test panel in the running app and compares three traces of each
 * press: the panel's own log, the objects on the screen and the calls that reached the simulated
 * ad network. OpenAds brings a test to the ad page and waits for the first ads, unless the device
 * is set to have none, so device settings have to be made before it. From there the tests follow
 * requests through the panel and AdvertisementManager to the network, and their answers back to
 * the log, also when the module is replaced or the panel is gone by then.
 */
#include "ads/advertisement_manager.h"
#include "debugpanels/advertisement_testing.h"
#include "debugpanels/panels_support.h"
#include "startup/pelko_manager.h"

namespace {

using engine::Ref;

// Adds the way to the ad page, including the wait without which a request could come before its ad
// is loaded, and a count of equal log lines.
class AdPanel : public PanelsTest {
protected:
    /// The panels, on the ad page, once the first ads have loaded.
    void OpenAds() {
        OpenPanels();
        Page("Ads");
        // Without fill no ad becomes ready, and the wait could not end. A device that says nothing
        // about fill counts as having it.
        if (!device.contains("ads") || device["ads"].value("fill", true))
            Drive().Until(
                [] {
                    const Ref<IAdManager>& network = AdvertisementManager::Instance()->Provider();
                    return network->isInterstitialReady() && network->IsRewardedVideoReady();
                },
                "the first ads to load");
    }

    static std::size_t Count(const std::vector<std::string>& lines, std::string_view line) {
        return static_cast<std::size_t>(std::ranges::count(lines, line));
    }
};

TEST_F(AdPanel, EachButtonLogsAndAsksTheModule) {
    struct Case {
        std::string button;
        /// Then: what the panel's log shows, after "Log iniciado".
        std::vector<std::string> lines;
        /// Then: what is on the screen; empty for nothing new.
        std::string shows;
    };
    const std::vector<Case> cases{
        {"TestInterstitial", {"AdTest TestInterstitial", "AdTest InterstitialCallback Result : Shown"}, "TestAd"},
        {"TestRewarded", {"AdTest TestRewarded"}, "TestAd"},
        {"AdButton", {"AdTest TestRewarded"}, "TestAd"},
        {"TestShowBanner", {"AdTest TestShowBanner"}, "TestBanner"},
        {"TestLoadInterstitial", {"AdTest TestLoadInterstitial"}, ""},
        {"TestLoadBanner", {"AdTest TestLoadBanner"}, ""},
        {"TestAdvertisementManagerStatus", {}, "MediationDebugger"},
        {"ShowMediationTest", {}, "MediationDebugger"},
    };
    // OpenAds launches the app again for each button, so every log starts over with its one
    // opening line and no ad of the previous case is left in the way.
    for (const Case& press : cases) {
        OpenAds();
        Tap(press.button);
        Frames(3);
        std::vector<std::string> expected{"Log iniciado"};
        expected.insert(expected.end(), press.lines.begin(), press.lines.end());
        EXPECT_EQ(LogLines(), expected) << press.button;
        // An empty name skips this check; it does not prove that the screen stayed as it was.
        if (!press.shows.empty()) {
            EXPECT_TRUE(IsActive(press.shows)) << press.button;
        }
        // Each panel line is also written to the engine's log behind this prefix, so the two
        // counts must agree: 3 for TestInterstitial, the opening line and its two own.
        EXPECT_EQ(Logged("Pelko AdvertisementTest : ").size(), expected.size()) << press.button;
    }
}

TEST_F(AdPanel, TheAnswersOfAShownAdReachTheLogInTurn) {
    OpenAds();
    Tap("TestInterstitial");
    // The close button may come some time after the ad, and the Closed answer is only sent once it
    // is tapped.
    Drive().UntilObject("AdCloseButton");
    Tap("AdCloseButton");
    Frames(3);
    EXPECT_THAT(LogLines(),
                ElementsAre("Log iniciado", "AdTest TestInterstitial", "AdTest InterstitialCallback Result : Shown",
                            "AdTest InterstitialCallback Result : Closed"));

    Tap("TestShowBanner");
    Frames(3);
    Tap("TestHideBanner");
    Frames(3);
    EXPECT_FALSE(IsActive("TestBanner"));
    EXPECT_THAT(Calls("ads", "HideBanner"), SizeIs(1));
}

TEST_F(AdPanel, WithNothingToShowTheLogSaysWhy) {
    // Has to come before OpenAds, which reads it to decide whether to wait for ads.
    device["ads"]["fill"] = false;
    OpenAds();
    Tap("TestInterstitial");
    Tap("TestRewarded");
    Frames(3);
    // A debug build grants the reward of a video that it could not show.
    EXPECT_THAT(LogLines(),
                ElementsAre("Log iniciado", "AdTest TestInterstitial", "AdTest InterstitialCallback Result : Failed",
                            "AdTest TestRewarded",
                            "AdTest ShowRewardedVideo Result : Rewarded // type : virtual_currency // amount : 1",
                            "AdTest ShowRewardedVideo Result : Closed // type : virtual_currency // amount : 1"));
}

TEST_F(AdPanel, TheReadinessLoadsAskOnceEachOrEveryFrame) {
    OpenAds();
    const Ref<AdvertisementTesting> panel = AdvertisementTesting::Instance();
    // LogData leaves the per-frame flag alone, while LogData2 flips it: on with the first tap, off
    // with the second.
    Tap("LogData");
    EXPECT_FALSE(panel->checkInterstitialReadyOnUpdate);
    Tap("LogData2");
    EXPECT_TRUE(panel->checkInterstitialReadyOnUpdate);
    // Lets the check run for a few frames while the flag is on; none of them may add a line to the
    // panel's log.
    Frames(3);
    Tap("LogData2");
    EXPECT_FALSE(panel->checkInterstitialReadyOnUpdate);
    EXPECT_THAT(LogLines(), ElementsAre("Log iniciado"));
}

TEST_F(AdPanel, AutomaticInterstitialsComeEveryMinuteOrSoUntilTheLastStartedIsStopped) {
    // Without fill no ad opens over the panel, so its buttons stay within reach while the chains
    // run.
    device["ads"]["fill"] = false;
    OpenAds();
    // Nothing runs yet, so there is nothing to stop.
    Tap("TestStopAutoInterstitial");
    Tap("TestAutoInterstitial");
    Tap("TestAutoInterstitial");
    // Each chain makes its first request at once, so two taps give two lines before any time has
    // passed.
    EXPECT_EQ(Count(LogLines(), "AdTest AutoInterstitialCoroutine"), 2u);
    EXPECT_EQ(Count(LogLines(), "AdTest InterstitialCallback Result : Failed"), 2u);

    // Stopping ends only the chain started last; the first goes on, also behind another page.
    Tap("TestStopAutoInterstitial");
    Page("Rate");
    // Long enough for one further link of the surviving chain and too short for two: the count
    // goes from 2 to 3 here, and from 3 to 4 after the next wait.
    Wait(90.1);
    Page("Ads");
    EXPECT_EQ(Count(LogLines(), "AdTest AutoInterstitialCoroutine"), 3u);
    Wait(90.1);
    EXPECT_EQ(Count(LogLines(), "AdTest AutoInterstitialCoroutine"), 4u);

    // Its next link is the stored one now, so a second stop ends it.
    Tap("TestStopAutoInterstitial");
    Wait(90.1);
    EXPECT_EQ(Count(LogLines(), "AdTest AutoInterstitialCoroutine"), 4u);

    // A chain also ends with the panel.
    Tap("TestAutoInterstitial");
    Tap("BackButton");
    Drive().UntilScene("Menu");
    // Cleared after the panel has gone, so that a line found below could only come from a chain
    // that outlived it.
    ClearLog();
    Wait(90.1);
    EXPECT_THAT(Logged("AdTest"), IsEmpty());
}

TEST_F(AdPanel, AResetPutsAFreshUnstartedModuleUnderTheFrameworkManager) {
    OpenAds();
    const Ref<AdvertisementManager> running = AdvertisementManager::Instance();
    ASSERT_TRUE(running);
    Tap("TestShowBanner");
    Frames(3);
    Tap("ResetAdvertisementManager");
    // The reference does not keep the module alive; it turns false once the module is destroyed.
    EXPECT_FALSE(running);
    EXPECT_FALSE(AdvertisementManager::Instance());

    // The replacement comes about a second later, and until then there is no instance at all.
    Wait(1.1);
    const Ref<AdvertisementManager> fresh = AdvertisementManager::Instance();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Owner().name, "Advertisement");
    EXPECT_EQ(fresh->Owner().Parent().Get(), &PelkoManager::Instance()->Owner());
    EXPECT_FALSE(fresh->Provider());
    EXPECT_THAT(LogLines(), Contains("AdTest adManager Advertisement (Pelko::AdvertisementManager)"));

    // The fresh module has not started, so it turns every request down, and the panel with it.
    for (const std::string_view button : {"TestInterstitial", "TestRewarded", "TestShowBanner", "TestHideBanner",
                                          "ShowMediationTest", "TestAutoInterstitial", "ResetAdvertisementManager"})
        Tap(button);
    Wait(1.1);
    EXPECT_THAT(LogLines(), Contains("AdTest InterstitialCallback Result : Skipped"));
    EXPECT_FALSE(IsActive("TestAd"));
    EXPECT_FALSE(IsActive("MediationDebugger"));
    // The reset is the last button of the list, so the others still meet the unstarted module, and
    // this instance is the one that followed it.
    EXPECT_NE(AdvertisementManager::Instance().Get(), fresh.Get());
}

TEST_F(AdPanel, AnswersThatComeAfterThePanelIsGoneAreDropped) {
    OpenAds();
    Tap("TestRewarded");
    Drive().UntilObject("AdCloseButton");
    // The ad takes every touch, so the panels are left from here.
    Scenes::Load("Menu");
    Drive().UntilScene("Menu");
    ClearLog();
    // The ad outlives the scene it was opened from, so its close button has to be found again in
    // the menu.
    Drive().Until([] { return static_cast<bool>(Driver::Find("AdCloseButton")); }, "the close button");
    Wait(30);
    Tap("AdCloseButton");
    Frames(5);
    EXPECT_FALSE(IsActive("TestAd"));
    EXPECT_THAT(Logged("AdTest"), IsEmpty());
}

TEST_F(AdPanel, TheTestActionsOpenTheNetworksTestScreenAndLeaveReleaseBuilds) {
    OpenAds();
    // Both buttons lead to the same screen. It is closed in each pass, or the second wait would be
    // met by the screen of the first.
    for (const std::string_view button : {"AdTestActionButton", "LabCaveTestButton"}) {
        Tap(button);
        Drive().UntilObject("MediationDebugger");
        Tap("MediationDebuggerClose");
        Frames(3);
    }
    EXPECT_THAT(Calls("ads", "ShowMediationDebugger"), SizeIs(2));

    // A release build has no way into the panels; should one get there all the same, the actions are gone.
    debug = false;
    LaunchToGame();
    Scenes::Load("Panels");
    Drive().UntilScene("Panels");
    Frames(2);
    EXPECT_FALSE(IsActive("AdTestActionButton"));
    EXPECT_FALSE(IsActive("LabCaveTestButton"));
}

TEST_F(AdPanel, TheComponentsRowKeepsClearOfTheBannerAboveOnePlaceholder) {
    OpenAds();
    EXPECT_TRUE(IsActive("AdButton"));
    // Measured before the banner shows, so that the difference below is the banner's height alone,
    // to within half a pixel.
    const float below = Driver::Find("Components")->WorldPosition().y;
    Tap("TestShowBanner");
    Frames(3);
    const float above = Driver::Find("Components")->WorldPosition().y;
    EXPECT_NEAR(above - below, AdvertisementManager::GetBannerHeightInPixels(), 0.5f);

    const auto placeholders = [] {
        const Json active = Driver::State()["active"];
        return std::ranges::count(active, Json("DumyBanner"));
    };
    EXPECT_EQ(placeholders(), 1);
    // The placeholder stays when the panels are left, and opening them again must not add a second
    // one.
    Tap("BackButton");
    Drive().UntilScene("Menu");
    EXPECT_EQ(placeholders(), 1);
    Tap("PanelsButton");
    Drive().UntilScene("Panels");
    Frames();
    EXPECT_EQ(placeholders(), 1);
}

} // namespace
