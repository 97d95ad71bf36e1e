/*
 * Runs the app against recorded ad, revenue and analytics services and checks when a banner or an
 * interstitial appears, what is reported for it and that the game's clock runs again afterwards.
 * The tests that retry store a level between Launch and the Game scene, then lose. The loss and
 * the retry each add one to that level, so the stored number settles whether the retry lands on a
 * prime, which shows no ad.
 */
#include "ads/adapters/applovin_manager.h"
#include "ads/advertisement_manager.h"
#include "core/prefs/player_prefs.h"
#include "engine/assets/json.h"
#include "engine/system/preferences.h"
#include "game/game_manager.h"
#include "game/keys.h"
#include "support/app_test.h"

// The ads as a player meets them in the shipped app, around the rounds of the game.

class AdJourney : public AppTest {
protected:
    // Ends the round through the manager, so that no pile has to be built; it needs a Game scene
    // that is up.
    static void LoseTheRound() { GameManager::Instance()->Lose(); }

    // A retry that finds nothing loaded shows no ad, so a test about the ad has to wait here
    // before it loses.
    void UntilInterstitialLoaded() {
        Drive().Until([] { return AdvertisementManager::IsInterstitialReady(); }, "an interstitial to load");
    }
};

TEST_F(AdJourney, TheBannerComesFourSecondsIntoARoundAndGoesOnALoss) {
    LaunchToGame();
    // The two looks, at 3.8 and 4.2 seconds, hold the banner to within 0.2 seconds of the fourth.
    Wait(3.8);
    EXPECT_FALSE(IsActive("TestBanner"));
    Wait(0.4);
    EXPECT_TRUE(IsActive("TestBanner"));
    EXPECT_THAT(Logged("----------------------------------------- ShowBanner"), SizeIs(1));

    LoseTheRound();
    Frames();
    EXPECT_FALSE(IsActive("TestBanner"));
    EXPECT_THAT(Calls("ads", "HideBanner"), SizeIs(1));
}

TEST_F(AdJourney, ARetryOntoALevelThatIsNoPrimeShowsAnInterstitialThatCountsAndReloadsWhenClosed) {
    Launch();
    // The loss makes 3 of this and the retry 4, which is no prime, so the interstitial is due.
    Preferences::SetInt(Pelko::Keys::level, 2);
    Drive().UntilScene("Game");
    UntilInterstitialLoaded();
    LoseTheRound();
    Tap("RetryButton");
    Drive().UntilObject("TestAd");
    EXPECT_EQ(Preferences::GetInt(Pelko::Keys::level), 4);
    EXPECT_THAT(Texts(), Contains("Test ad"));

    Tap("AdCloseButton");
    Frames(5);
    EXPECT_FALSE(IsActive("TestAd"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Logged("PELKO ApplovinManager OnInterstitialRevenuePaidEvent"), SizeIs(1));
    EXPECT_THAT(Calls("singular", "ReportAdRevenue"), Contains(Truly([](const Json& call) {
                    return call["adType"] == "INTER" && call["adPlatform"] == "AppLovin";
                })));
    // Compared as a whole, so a missing or an additional parameter fails; of the revenue report
    // above only two fields are read.
    EXPECT_THAT(Calls("firebase", "LogEvent"), Contains(Json{{"name", "ad_impression"},
                                                             {"parameters",
                                                              {{"ad_platform", "AppLovin"},
                                                               {"ad_source", "Local test network"},
                                                               {"ad_unit_name", "dd-interstitial-android"},
                                                               {"ad_format", "INTER"},
                                                               {"value", 0.01},
                                                               {"currency", "USD"}}}}));
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("Analyticas_K3_Interstitials"), 1);
    // The delay is in milliseconds, hence the division, and one second more lets the load go out.
    // The two loads are the ad just shown and the one after it.
    Wait(AppLovinManager::reloadDelay / 1000.0 + 1);
    EXPECT_THAT(Calls("ads", "LoadInterstitial"), SizeIs(2));
}

TEST_F(AdJourney, ARetryOntoAPrimeLevelShowsNoAd) {
    Launch();
    // The loss makes 4 of this and the retry 5, a prime. An interstitial is loaded all the same,
    // so its absence is down to the level.
    Preferences::SetInt(Pelko::Keys::level, 3);
    Drive().UntilScene("Game");
    UntilInterstitialLoaded();
    LoseTheRound();
    Tap("RetryButton");
    Wait(2);
    EXPECT_FALSE(IsActive("TestAd"));
    EXPECT_EQ(Preferences::GetInt(Pelko::Keys::level), 5);
}

TEST_F(AdJourney, AnOfflinePhonePlaysOnUndisturbed) {
    // The patch replaces only the fields that the offline file names, and has to be in place
    // before the launch.
    device.merge_patch(ReadJsonFile(installFolder / "devices/offline.json"));
    Launch();
    Preferences::SetInt(Pelko::Keys::level, 2);
    Drive().UntilScene("Game");
    // Far longer than the four seconds after which a banner would otherwise come.
    Wait(40);
    EXPECT_FALSE(IsActive("TestBanner"));
    LoseTheRound();
    Tap("RetryButton");
    Drive().UntilScene("Game");
    Wait(5);
    EXPECT_FALSE(IsActive("TestAd"));
    EXPECT_EQ(Time::Scale(), 1);
    // The retry onto level 4 asks for an ad once, finds none and goes on to the new round.
    EXPECT_THAT(Logged("PELKO: NO Interstitial ready"), SizeIs(1));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

TEST_F(AdJourney, TheServiceCallingFromItsOwnThreadAtItsOwnPaceChangesNothingAPlayerSees) {
    // Answers now arrive at no fixed moment, so this test waits for conditions instead of counting
    // seconds.
    servicePace = services::Courier::Pace::Concurrent;
    settings["AppLovinSettings"]["DelayInitRewarded"] = 0;
    Launch();
    Preferences::SetInt(Pelko::Keys::level, 2);
    Drive().UntilScene("Game");
    Drive().UntilObject("TestBanner");
    UntilInterstitialLoaded();
    LoseTheRound();
    Tap("RetryButton");
    Drive().UntilObject("AdCloseButton");
    Tap("AdCloseButton");
    Drive().Until([] { return Ostrel::PlayerPrefs::GetInt("Analyticas_K3_Interstitials") == 1; },
                  "the interstitial to count");

    Drive().Until([] { return AdvertisementManager::IsRewardedVideoReady(); }, "a rewarded video to load");
    // The callback holds this by reference and runs twice, for the reward and for the close, so
    // the list has to outlive both calls.
    std::vector<AdResult> results;
    AdvertisementManager::ShowRewardedVideo([&](AdResult result, std::string, double) { results.push_back(result); });
    Drive().Until([&] { return !results.empty(); }, "the reward");
    Drive().UntilObject("AdCloseButton");
    Tap("AdCloseButton");
    Drive().Until([&] { return results.size() == 2; }, "the close");
    EXPECT_THAT(results, ElementsAre(AdResult::Rewarded, AdResult::Closed));
    Drive().Until([] { return AdvertisementManager::IsRewardedVideoReady(); }, "the next rewarded video");
    // A lower bound, since the number of reports depends on how long the run takes.
    EXPECT_THAT(Calls("singular", "ReportAdRevenue"), SizeIs(Ge(3)));
}
