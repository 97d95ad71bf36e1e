/*
 * Drives the AppLovin adapter through whole app runs and checks what it asks of the ad service,
 * what it logs and which results its callers get. A test launches the app, acts through
 * AdvertisementManager or on the adapter itself, and reads the service spy and the log. The launch
 * sets off a staged start of banner, interstitial and rewarded ads by their DelayInit settings, so
 * a test that needs a format early shortens its delay beforehand.
 */
#include "ads/ad_test.h"
#include "ads/adapters/applovin_manager.h"

class AppLovinAdapter : public AdTest {
protected:
    // For use after a launch with AppLovin as the active network, since the result of the cast is
    // dereferenced.
    static AppLovinManager& Adapter() { return *Ads().Provider().As<AppLovinManager>(); }
};

TEST_F(AppLovinAdapter, StagesTheFormatsByTheirDelaysAndHoldsTheCyclesWhileTheGameIsPaused) {
    LaunchWithAds();
    // With the scale at zero the stage delays stand still, so forty seconds start nothing; once it
    // is back at one, fifteen are enough for all three.
    Time::SetScale(0);
    Wait(40);
    EXPECT_THAT(Logged("DelayLoadAds Initialize"), IsEmpty());
    Time::SetScale(1);
    Wait(15);
    EXPECT_THAT(Logged("DelayLoadAds Initialize"),
                ElementsAre(HasSubstr("InitializeBannerAds"), HasSubstr("InitializeInterstitialAds"),
                            HasSubstr("InitializeRewardedAds")));
    EXPECT_THAT(Logged("PELKO :: AppLovinManager DelayLoadAds Fin"), SizeIs(1));
}

TEST_F(AppLovinAdapter, AnswersItsStartOnlyOnceTheServiceHasToldAndTheStagedStartHasBegun) {
    UseModules({"MessageManager", "Advertisement", "CrossPromoManager"});
    LaunchWithAds();
    const std::vector<std::string> lines = Logged("");
    // Gives the index of the first line that holds the text, or the number of lines when none
    // does. A missing line therefore sorts last: once next is known to be found, the two
    // comparisons below also fail if one of their lines is absent.
    const auto at = [&](std::string_view part) {
        return std::ranges::find_if(lines,
                                    [&](const std::string& line) { return line.find(part) != std::string::npos; }) -
               lines.begin();
    };
    // CrossPromoManager is listed after Advertisement, so its start line marks the moment at which
    // the adapter has answered.
    const auto next = at("Inicializando CrossPromoManager");
    ASSERT_LT(next, std::ssize(lines));
    EXPECT_LT(at("PELKO :: AppLovinManager OnSdkInitializedEvent "), at("PELKO :: AppLovinManager DelayLoadAds "));
    EXPECT_LT(at("PELKO :: AppLovinManager DelayLoadAds "), next);
}

TEST_F(AppLovinAdapter, AFailedLoadIsRetriedWithABackOffThatWrapsAfterThirtyTwoSeconds) {
    device["ads"]["fill"] = false;
    settings["enableRewardedVideo"] = false;
    settings["AppLovinSettings"]["DelayInitInterstitial"] = 0;
    LaunchWithAds();
    // The seven waits checked below add up to 2 + 4 + 8 + 16 + 32 + 1 + 2 = 65 s; the rest covers
    // the start and the time the loads take.
    Wait(95);
    std::vector<double> spans = Spy().SecondsBetween("LoadInterstitial");
    ASSERT_GE(spans.size(), 8u);
    // The first span is the time up to the first load, which is no back-off.
    spans.erase(spans.begin());
    // Each failure comes a moment after its load, which the service takes.
    for (double& span : spans)
        span -= services::LocalAdMediation::loadSeconds;
    EXPECT_THAT(std::vector(spans.begin(), spans.begin() + 7), Each(Gt(0)));
    std::vector<int> seconds;
    for (int i = 0; i < 7; ++i)
        seconds.push_back(static_cast<int>(std::lround(spans[i])));
    // Powers of two: 2^1 to 2^5, then back to 2^0 and up again.
    EXPECT_THAT(seconds, ElementsAre(2, 4, 8, 16, 32, 1, 2));
}

TEST_F(AppLovinAdapter, AKindShowsUnderItsNameAndAnyUnderNone) {
    LaunchWithAds();
    // The service gets the kind's own name, an empty placement for Any, and a zone string
    // unchanged.
    Adapter().ShowInterstitialByKind(InterstitialKind::WinZone, nullptr);
    Adapter().ShowInterstitialByKind(InterstitialKind::Any, nullptr);
    Adapter().ShowInterstitialByZone("Pause", nullptr);
    EXPECT_THAT(Spy().Details("ShowInterstitial"), ElementsAre("WinZone", "", "Pause"));
}

TEST_F(AppLovinAdapter, AFailedDisplayReportsFailedOnlyOnceTheReloadIsAskedFor) {
    settings["UsePauseGameOnAndroid"] = true;
    LaunchWithAds();
    UntilAdsLoaded();
    LiveDevice().ads.displayFails = true;
    ASSERT_TRUE(AdvertisementManager::ShowInterstitial(4, Record(), InterstitialKind::Any));
    const double shown = Time::Real();
    // The wait for the reload has to go on while the game is paused at scale 0, because the result
    // that ends the pause comes only after it.
    Wait(4.5);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
    Wait(1.5);
    EXPECT_THAT(results, ElementsAre(AdResult::Failed));
    EXPECT_EQ(Time::Scale(), 1);
    // The first span counts from the start of the clock, so the two added up give the time of the
    // second load.
    const auto loads = Spy().SecondsBetween("LoadInterstitial");
    ASSERT_THAT(loads, SizeIs(2));
    EXPECT_GE(loads[0] + loads[1] - shown, 5) << "The reload waited its 5 s.";
}

TEST_F(AppLovinAdapter, ACloseReloadsEvenWhenTheCallbackThrows) {
    LaunchWithAds();
    UntilAdsLoaded();
    ASSERT_TRUE(AdvertisementManager::ShowInterstitial(
        4,
        [](AdResult result) {
            // Throws only on the close, so the display itself goes through undisturbed.
            if (result == AdResult::Closed)
                throw std::runtime_error("broken caller");
        },
        InterstitialKind::Any));
    Drive().UntilObject("AdCloseButton");
    Tap("AdCloseButton");
    Wait(8);
    EXPECT_THAT(Spy().SecondsBetween("LoadInterstitial"), SizeIs(2));
    EXPECT_TRUE(AdvertisementManager::IsInterstitialReady());
    EXPECT_THAT(Logged("Error al ejecutar callback en OnInterstitialHiddenEvent: broken caller"), SizeIs(1));
}

TEST_F(AppLovinAdapter, AThrowingCallbackIsLoggedAndTheAdStillCounts) {
    LaunchWithAds();
    UntilAdsLoaded();
    // Throws for every result, so the display and the close handler both meet it. Each must log it
    // and carry on with its own work, here the record of the last ad and the reload.
    Adapter().ShowInterstitialByKind(InterstitialKind::Any, [](AdResult) { throw std::runtime_error("broken"); });
    Drive().UntilObject("AdCloseButton");
    Wait(1);
    EXPECT_THAT(Logged("Error al ejecutar callback en OnInterstitialDisplayedEvent: broken"), SizeIs(1));
    EXPECT_EQ(Ads().LastAdType, AdType::Intertstitial);
    EXPECT_THAT(Logged("SetLastShownAd >> Intertstitial"), SizeIs(1));
    Tap("AdCloseButton");
    Wait(7);
    EXPECT_THAT(Logged("Error al ejecutar callback en OnInterstitialHiddenEvent: broken"), SizeIs(1));
    EXPECT_THAT(Spy().SecondsBetween("LoadInterstitial"), SizeIs(2));
}

TEST_F(AppLovinAdapter, ARewardedVideoClosedEarlyGrantsNothingAndLeavesThePauseTimeAlone) {
    settings["AppLovinSettings"]["DelayInitRewarded"] = 0;
    LaunchWithAds();
    // Gives up after 3600 frames, a minute at 60 frames a second, so that a video that does not
    // load cannot hang the run.
    for (int frame = 0; frame < 3600 && !Adapter().IsRewardedVideoReady(); ++frame)
        Frames();
    const DateTime before = Ads().TimeLastShowAd;
    ASSERT_TRUE(AdvertisementManager::ShowRewardedVideo(RecordRewarded()));
    Drive().UntilObject("AdCloseButton");
    Tap("AdCloseButton");
    Wait(1);
    EXPECT_THAT(results, ElementsAre(AdResult::Closed));
    EXPECT_EQ(Ads().TimeLastShowAd, before);
}

TEST_F(AppLovinAdapter, ConsentIsHandedOnAsConsentAndItsOppositeForSelling) {
    LaunchWithAds();
    // There is no consent, so false goes out as consent and its opposite, true, as the do-not-sell
    // flag.
    EXPECT_THAT(Spy().Details("SetHasUserConsent"), ElementsAre("false"));
    EXPECT_THAT(Spy().Details("SetDoNotSell"), ElementsAre("true"));
    EXPECT_THAT(Logged("AppLovinManager Consent : False"), SizeIs(1));
}

TEST_F(AppLovinAdapter, AFailedServiceStartStillAnswersTrueAndSetsUpTheFormatsButShowsNoBanner) {
    device["ads"]["startFails"] = true;
    LaunchWithAds();
    Wait(25);
    EXPECT_THAT(Logged("Inicializando Advertisement(Clone)"), SizeIs(2));
    EXPECT_THAT(Spy().Details("CreateBanner"), ElementsAre("BottomCenter"));
    EXPECT_THAT(Spy().SecondsBetween("LoadInterstitial"), Not(IsEmpty()));
    // The banner has been created by now, yet the request must not reach the service, whose start
    // failed.
    AdvertisementManager::ShowBanner();
    Frames(3);
    EXPECT_THAT(Spy().Details("ShowBanner"), IsEmpty());
    EXPECT_FALSE(IsActive("TestBanner"));
}

TEST_F(AppLovinAdapter, ABannerAskedForBeforeItExistsShowsOnceCreatedAndGoesWhenHidden) {
    LaunchWithAds();
    // True means that the wish was taken, not that a banner can be seen; the object appears later
    // without a second call.
    EXPECT_TRUE(AdvertisementManager::ShowBanner());
    EXPECT_FALSE(IsActive("TestBanner"));
    Drive().UntilObject("TestBanner");
    AdvertisementManager::HideBanner();
    Frames();
    EXPECT_FALSE(IsActive("TestBanner"));
    EXPECT_EQ(AdvertisementManager::GetBannerHeightPercent(), 0);
}

TEST_F(AppLovinAdapter, PendingLoadsAndNoticesEndWithTheAdapter) {
    servicePace = services::Courier::Pace::Concurrent;
    settings["AppLovinSettings"]["DelayInitInterstitial"] = 0;
    LaunchWithAds();
    Wait(2);
    Adapter().DestroyNow();
    // Counted after the destruction, so calls made during it do not matter. A load or a delayed
    // stage that outlived the adapter would raise the number.
    const std::size_t callsBefore = Spy().calls.size();
    Wait(10);
    EXPECT_EQ(Spy().calls.size(), callsBefore);
}

TEST_F(AppLovinAdapter, AStageDueUnderHighLoadWaitsWithTheStagesBehindItUntilTheLoadDrops) {
    settings["AppLovinSettings"]["DelayInitInterstitial"] = 2;
    settings["AppLovinSettings"]["DelayInitRewarded"] = 2;
    LaunchWithAds();
    Drive().Until([this] { return !Logged("DelayLoadAds InitializeBannerAds").empty(); }, "the banner stage");
    // Every frame a spike.
    Drive().SetFrameSeconds(0.1);
    // Both delays of 2 s run out long before this ends, so it is the load that holds the stages
    // back.
    Wait(10);
    EXPECT_THAT(Logged("DelayLoadAds Initialize"), ElementsAre(HasSubstr("InitializeBannerAds")));
    Drive().SetFrameSeconds(1.0 / 60);
    Wait(10);
    EXPECT_THAT(Logged("DelayLoadAds Initialize"),
                ElementsAre(HasSubstr("InitializeBannerAds"), HasSubstr("InitializeInterstitialAds"),
                            HasSubstr("InitializeRewardedAds")));
}

TEST_F(AppLovinAdapter, WithEveryFormatSwitchedOffTheStagedStartEndsAtOnce) {
    settings["enableBanner"] = false;
    settings["enableInterstitial"] = false;
    settings["enableRewardedVideo"] = false;
    LaunchWithAds();
    Wait(2);
    EXPECT_THAT(Logged("PELKO :: AppLovinManager DelayLoadAds"),
                ElementsAre(StartsWith("PELKO :: AppLovinManager DelayLoadAds "),
                            StartsWith("PELKO :: AppLovinManager DelayLoadAds Fin ")));
    EXPECT_THAT(Spy().Details("CreateBanner"), IsEmpty());
    EXPECT_THAT(Spy().Details("LoadInterstitial"), IsEmpty());
    EXPECT_THAT(Spy().Details("LoadRewardedAd"), IsEmpty());
}

TEST_F(AppLovinAdapter, AnAdapterWhoseNetworkIsNotListedSwitchesItselfOffWithoutTouchingTheService) {
    settings["advertisementProviders"] = {static_cast<int>(AdvertisementProviders::Fyber)};
    LaunchWithAds();
    Wait(1);
    // The launched app uses Fyber, so this AppLovin adapter is added by hand to an object of its
    // own and started directly.
    Object& host = Object::Create("Host");
    auto& adapter = host.Add<AppLovinManager>();
    const Task<bool> start = adapter.Init(PelkoManager::Settings());
    Frames();
    EXPECT_TRUE(start.IsDone());
    // Being left out of the list does not count as a failed start, hence true from an adapter that
    // has switched itself off.
    EXPECT_TRUE(start.Result());
    EXPECT_FALSE(adapter.IsEnabled());
    // The audio focus parameter is the one call recorded; no start, consent or load follows.
    ASSERT_THAT(Spy().calls, SizeIs(1));
    EXPECT_EQ(Spy().calls[0].name, "SetExtraParameter");
    EXPECT_EQ(Spy().calls[0].detail, "return_audio_focus=true");
}
