/*
 * Walks the ways a full-screen ad request can end: shown, refused, nothing ready, failed by an
 * exception, or asked for without a running module. For each it checks the results given to the
 * callback, the game and audio pause, and the messages posted. The gates come first and answer
 * Skipped; past them a missing or broken ad answers Failed. Message counts rise on delivery, so
 * frames must run before they are read.
 */
#include "ads/ad_test.h"

class AdShowPaths : public AdTest {
protected:
    // Both pauses are switched on, so a pause left behind shows up in the time scale or the audio
    // listener.
    AdShowPaths() {
        settings["UsePauseGameOnAndroid"] = true;
        settings["UsePauseMusicOnAndroid"] = true;
    }

    void LaunchCounting() {
        LaunchWithAds();
        CountMessages({MessageID::PauseMusic, MessageID::UnpauseMusic, MessageID::TrackInterstitial,
                       MessageID::TrackRewardedVideo});
        // Lets some play time pass, since the first interstitial needs strictly more than its
        // threshold.
        Wait(1);
    }

    /// The bus delivers one message a frame.
    void DeliverMessages() { Frames(8); }
};

TEST_F(AdShowPaths, AClosedInterstitialReportsShownThenClosedAndPausesTheGameUntilThen) {
    LaunchCounting();
    UntilAdsLoaded();
    EXPECT_TRUE(AdvertisementManager::ShowInterstitial(4, Record(), InterstitialKind::Any));
    // The pause is in force as soon as the call returns, before a frame has run.
    EXPECT_EQ(Time::Scale(), 0);
    Drive().UntilObject("AdCloseButton");
    Wait(1);
    // Still paused a second after the ad appeared, so it is the close that resumes the game and
    // not the display.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("AdCloseButton");
    Wait(0.5);
    DeliverMessages();

    EXPECT_THAT(results, ElementsAre(AdResult::Shown, AdResult::Closed));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Audio::IsListenerPaused());
    EXPECT_EQ(Posted(MessageID::PauseMusic), 1);
    EXPECT_EQ(Posted(MessageID::UnpauseMusic), 1);
    EXPECT_EQ(Posted(MessageID::TrackInterstitial), 1);
    EXPECT_THAT(Spy().Details("ShowInterstitial"), ElementsAre("")) << "Any shows without a placement.";
}

TEST_F(AdShowPaths, TheSceneFormShowsTheSameInterstitialOnceItHasLoadedTheEmptyScene) {
    for (const bool sceneForm : {false, true}) {
        SCOPED_TRACE(sceneForm ? "scene form" : "plain form");
        LaunchCounting();
        UntilAdsLoaded();
        EXPECT_TRUE(sceneForm ? AdvertisementManager::ShowSceneInterstitial(4, Record(), InterstitialKind::Any)
                              : AdvertisementManager::ShowInterstitial(4, Record(), InterstitialKind::Any));
        // The scene form loads the empty scene before it shows the ad. Waiting for the close
        // button covers both forms, and the scene name then tells them apart.
        Drive().UntilObject("AdCloseButton");
        EXPECT_EQ(Scenes::ActiveName(), sceneForm ? AdvertisementManager::emptySceneName : "Game");
        EXPECT_EQ(Time::Scale(), 0);
    }
}

TEST_F(AdShowPaths, AShowThatThrowsReleasesThePauseAndReportsFailedAsAFailedDisplayDoes) {
    settings["AppLovinSettings"]["DelayInitRewarded"] = 0;
    LaunchCounting();
    UntilAdsLoaded();
    // Runs up to 3600 frames, a minute at 60 a second, because UntilAdsLoaded waits for the
    // interstitial alone.
    for (int frame = 0; frame < 3600 && !AdvertisementManager::IsRewardedVideoReady(); ++frame)
        Frames();
    // Set once both ads are ready, so the requests get as far as the service's show call and fail
    // there.
    Spy().showThrows = true;
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded video" : "interstitial");
        // Both rounds share one launch, so results and counts of the first must not leak into the
        // second.
        results.clear();
        posted.clear();
        if (rewarded)
            EXPECT_THROW(AdvertisementManager::ShowRewardedVideo(RecordRewarded()), std::runtime_error);
        else
            EXPECT_THROW(AdvertisementManager::ShowInterstitial(4, Record(), InterstitialKind::Any),
                         std::runtime_error);
        DeliverMessages();
        // The caller gets the exception and the callback gets Failed, with no Shown before it. The
        // pause taken for the ad is undone as well, leaving one message of each kind.
        EXPECT_THAT(results, ElementsAre(AdResult::Failed));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Audio::IsListenerPaused());
        EXPECT_EQ(Posted(MessageID::PauseMusic), 1);
        EXPECT_EQ(Posted(MessageID::UnpauseMusic), 1);
    }
}

TEST_F(AdShowPaths, ARefusedInterstitialSaysSkippedAtOnceAndPostsNothing) {
    settings["playedTimeBeforeFirstInterstitial"] = 1000;
    LaunchCounting();
    EXPECT_FALSE(AdvertisementManager::ShowInterstitial(4, Record(), InterstitialKind::Any));
    // Checked before a frame runs: the callback is called inside the request itself.
    EXPECT_THAT(results, ElementsAre(AdResult::Skipped));
    DeliverMessages();
    EXPECT_THAT(posted, IsEmpty());
}

TEST_F(AdShowPaths, WithNothingReadyAnInterstitialFailsAndStillUnpauses) {
    // Without fill no ad loads, so the request passes the gates and then finds nothing to show.
    device["ads"]["fill"] = false;
    LaunchCounting();
    EXPECT_FALSE(AdvertisementManager::ShowInterstitial(4, Record(), InterstitialKind::Any));
    EXPECT_THAT(results, ElementsAre(AdResult::Failed));
    DeliverMessages();
    // The game was not paused on this path, yet the unpause message is still posted. Listeners
    // must accept an unpause that had no pause before it.
    EXPECT_EQ(Posted(MessageID::PauseMusic), 0);
    EXPECT_EQ(Posted(MessageID::UnpauseMusic), 1);
    EXPECT_THAT(Logged("PELKO: NO Interstitial ready"), SizeIs(1));
}

TEST_F(AdShowPaths, ARewardedVideoWithNothingReadyRewardsOnlyInADebugBuild) {
    for (const bool debugBuild : {true, false}) {
        SCOPED_TRACE(debugBuild ? "debug" : "release");
        debug = debugBuild;
        device["ads"]["fill"] = false;
        results.clear();
        posted.clear();
        LaunchCounting();
        // The call answers false in both builds, even where the debug build goes on to grant the
        // reward. Whether to reward has to be read from the callback.
        EXPECT_FALSE(AdvertisementManager::ShowRewardedVideo(RecordRewarded()));
        DeliverMessages();
        if (debugBuild) {
            EXPECT_THAT(results, ElementsAre(AdResult::Rewarded, AdResult::Closed));
            EXPECT_EQ(Posted(MessageID::TrackRewardedVideo), 1);
        } else {
            EXPECT_THAT(results, ElementsAre(AdResult::Failed));
            EXPECT_EQ(Posted(MessageID::TrackRewardedVideo), 0);
        }
    }
}

TEST_F(AdShowPaths, ARewardedVideoWatchedToItsEndRewardsAndStaysPausedUntilClosed) {
    settings["AppLovinSettings"]["DelayInitRewarded"] = 0;
    LaunchCounting();
    for (int frame = 0; frame < 3600 && !AdvertisementManager::IsRewardedVideoReady(); ++frame)
        Frames();
    ASSERT_TRUE(AdvertisementManager::ShowRewardedVideo(RecordRewarded()));
    // One second past the reward point the reward has been reported, but the ad is still open and
    // the game still paused.
    Wait(services::LocalAdMediation::rewardSeconds + 1);
    EXPECT_THAT(results, ElementsAre(AdResult::Rewarded));
    EXPECT_EQ(Time::Scale(), 0);
    // The type is recorded before the close, and it decides how long the next interstitial has to
    // wait.
    EXPECT_EQ(Ads().LastAdType, AdType::Rewarded);
    Tap("AdCloseButton");
    Wait(0.5);
    EXPECT_THAT(results, ElementsAre(AdResult::Rewarded, AdResult::Closed));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdShowPaths, WithoutAStartedModuleTheEntryPointsAnswerWithoutEffect) {
    UseModules({"MessageManager"});
    LaunchWithAds();
    // A module that is created but never started, as a rebuilt one is.
    Spawn<AdvertisementManager>();
    Frames();
    EXPECT_FALSE(AdvertisementManager::IsInterstitialReady());
    EXPECT_FALSE(AdvertisementManager::IsRewardedVideoReady());
    EXPECT_FALSE(AdvertisementManager::WillShowInterstitial(4));
    EXPECT_FALSE(AdvertisementManager::ShowInterstitial(4, Record(), InterstitialKind::Any));
    EXPECT_FALSE(AdvertisementManager::ShowRewardedVideo(RecordRewarded()));
    EXPECT_FALSE(AdvertisementManager::ShowBanner());
    AdvertisementManager::HideBanner();
    AdvertisementManager::ShowAdvertisementTest(0);
    EXPECT_EQ(AdvertisementManager::GetBannerHeightPercent(), 0);
    // Two of the requests above carried a callback, but a single result arrives. Code that waits
    // for a result here must also look at the returned value.
    EXPECT_THAT(results, ElementsAre(AdResult::Skipped));
    EXPECT_THAT(Logged("Pelko.AdvertisementManager has not been initialized."), SizeIs(2));
}

TEST_F(AdShowPaths, AModuleSwitchedOffStillGatesAndThenFindsNothingReady) {
    settings["LoadAdvertisementModule"] = false;
    LaunchWithAds();
    Wait(1);
    EXPECT_FALSE(AdvertisementManager::ShowInterstitial(4, Record(), InterstitialKind::Any));
    Frames();
    // Failed instead of Skipped shows that the gates still ran and let the request through. The
    // empty call list below shows that the service was left alone.
    EXPECT_THAT(results, ElementsAre(AdResult::Failed));
    EXPECT_FALSE(AdvertisementManager::ShowBanner());
    EXPECT_FALSE(Ads().mustShowBanner);
    EXPECT_THAT(Spy().calls, IsEmpty());
}

TEST_F(AdShowPaths, TheBusAsksForAnInterstitialWithItsLevelAndCallback) {
    // The pause between ads is off, so the level decides: 7 is stopped by the gate and 8 gets past
    // it, to fail for want of an ad.
    settings["useTimeBetweenInterstitials"] = false;
    device["ads"]["fill"] = false;
    LaunchWithAds();
    Wait(1);
    MessageManager::Post(MessageID::ShowInterstitial, nullptr, Dictionary{{"level", 7}, {"callback", Record()}});
    MessageManager::Post(MessageID::ShowInterstitial, nullptr, Dictionary{{"level", 8}, {"callback", Record()}});
    // The bus delivers one message a frame, so four frames are enough for the two requests.
    Frames(4);
    EXPECT_THAT(results, ElementsAre(AdResult::Skipped, AdResult::Failed)) << "7 is a prime, 8 is none.";
}
