/*
 * Runs the app with ad networks whose adapters do little or nothing, and checks that the ad module
 * and its callers cope with them. LaunchWith writes the list of networks into the settings and
 * starts the app. The tests then look at whether the module's object is still active, at the
 * adapter behind Ads().Provider() and at the results handed to the callbacks. Where a network
 * would report by event, the test calls the handler itself.
 */
#include "ads/ad_test.h"
#include "ads/adapters/placeholder_ad_managers.h"

class PlaceholderAdapters : public AdTest {
protected:
    void LaunchWith(std::vector<AdvertisementProviders> providers) {
        // Replaces the whole list. Its order matters, as the last network is the one that shows
        // the ads.
        settings["advertisementProviders"] = Json::array();
        for (const AdvertisementProviders provider : providers)
            settings["advertisementProviders"].push_back(static_cast<int>(provider));
        LaunchWithAds();
        Wait(1);
    }

    // A failed start shows in the module's object having been switched off.
    bool ModuleFailed() const { return !Ads().Owner().IsActiveSelf(); }
};

TEST_F(PlaceholderAdapters, EachStartAnswersAtOnceAndNoneHasAnAdReady) {
    using enum AdvertisementProviders;
    struct Case {
        AdvertisementProviders provider;
        bool starts;
        std::string line;
        // Some adapters answer true here although their start failed.
        bool bannerReady;
    };
    const std::vector<Case> cases = {
        {LabCave, false, "LabCaveManager: LabCave SDK not loaded!!", false},
        {AdMob, false, "Error inicializando Advertisement(Clone): The method or operation is not implemented.", false},
        {Ironsource, true, "", false},
        {UnityAds, false, "UnityAdsManager: Unity Ads SDK not loaded!", true},
        {AdMobBidding, false, "", false},
        {Fyber, true, "", false},
        {Vungle, false, "", false},
        {AdColony, false, "Error inicializando Advertisement(Clone): The method or operation is not implemented.",
         false},
        {Appodeal, false, "", false},
        {Yodo1, false, "", true},
        {Cas, false, "", true},
        {Chartboost, false, "", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.provider));
        LaunchWith({test.provider});
        EXPECT_EQ(ModuleFailed(), !test.starts);
        if (!test.line.empty()) {
            EXPECT_THAT(Logged(test.line), SizeIs(1));
        }
        IAdManager& adapter = *Ads().Provider();
        EXPECT_FALSE(adapter.isInterstitialReady());
        // Chartboost is left out because its IsBannerReady throws NotImplemented.
        if (test.provider != Chartboost) {
            EXPECT_FALSE(adapter.IsRewardedVideoReady());
            EXPECT_EQ(adapter.IsBannerReady(), test.bannerReady);
        }
        EXPECT_FALSE(AdvertisementManager::ShowInterstitial(4, nullptr, InterstitialKind::Any));
    }
}

TEST_F(PlaceholderAdapters, TheLastListedNetworkShowsTheAdsEvenWhenItsStartFailed) {
    LaunchWith({AdvertisementProviders::AppLovin, AdvertisementProviders::LabCave});
    // The failure of the second network fails the whole module, yet both adapters stay on its
    // object and the second is the active one.
    EXPECT_TRUE(ModuleFailed());
    EXPECT_TRUE(Ads().Provider().As<LabCaveManager>());
    EXPECT_EQ(Ads().Owner().GetAll<IAdManager>().size(), 2u);
}

TEST_F(PlaceholderAdapters, ConsentChangesStillReachTheActiveAdapterAfterAnEarlierOneFailedItsStart) {
    // LabCave fails first, but AppLovin is still started after it and, being last, is the active
    // adapter.
    LaunchWith({AdvertisementProviders::LabCave, AdvertisementProviders::AppLovin});
    ASSERT_TRUE(ModuleFailed());
    const Task<> raised = Resources::Load<GenericEventChannelSO>("ConsentChangedEvent")->RaiseEvent();
    Frames();
    EXPECT_TRUE(raised.IsDone());
    EXPECT_THAT(Spy().Details("SetHasUserConsent"), SizeIs(2)) << "At the start, and on the change.";
}

TEST_F(PlaceholderAdapters, AProviderOutsideTheTableCreatesNoAdapter) {
    // No provider has the number 42, so there is nothing to create and Provider() stays empty.
    settings["advertisementProviders"] = {42};
    LaunchWithAds();
    Wait(1);
    EXPECT_TRUE(ModuleFailed());
    EXPECT_FALSE(Ads().Provider());
    EXPECT_THAT(Logged("The selected Provider has no associated Manager."), SizeIs(1));
}

TEST_F(PlaceholderAdapters, AnUnlistedNetworkSwitchesItselfOffAndOnlyChartboostAnswersFalse) {
    LaunchWith({AdvertisementProviders::AppLovin});
    Object& host = Object::Create("Host");
    // Starts an adapter directly and lets frames pass before it reads the result, which needs a
    // finished Init.
    const auto start = [this](RestrictedBehaviour& adapter) {
        const Task<bool> init = adapter.Init(PelkoManager::Settings());
        Frames();
        return init.Result();
    };
    EXPECT_TRUE(start(host.Add<LabCaveManager>()));
    EXPECT_FALSE(host.Get<LabCaveManager>()->IsEnabled());
    EXPECT_FALSE(start(host.Add<ChartboostManager>()));
    EXPECT_TRUE(start(host.Add<FyberManager>()));
    // The three adapters share this object; by now it is off as a whole, not just single
    // components.
    EXPECT_FALSE(host.IsActiveSelf());
}

TEST_F(PlaceholderAdapters, ChartboostEndsAPausedDebugRewardedVideoWithFailed) {
    debug = true;
    settings["UsePauseGameOnAndroid"] = true;
    LaunchWith({AdvertisementProviders::Chartboost});
    EXPECT_TRUE(AdvertisementManager::ShowRewardedVideo(RecordRewarded()));
    Frames();
    // The result comes while the show call is still running. A pause begun only after it would
    // have no later result to end it, and the scale would stay at 0.
    EXPECT_THAT(results, ElementsAre(AdResult::Failed));
    EXPECT_EQ(Time::Scale(), 1) << "A result reported inside the show ends the pause as well.";

    auto& chartboost = *Ads().Provider().As<ChartboostManager>();
    chartboost.DidInitialize(false);
    EXPECT_FALSE(chartboost.IsInitiated());
    EXPECT_THAT(Logged("Chartboost failed Initialization!!"), SizeIs(1));
    EXPECT_THROW(chartboost.IsBannerReady(), NotImplemented);
}

TEST_F(PlaceholderAdapters, ANetworkThatCannotShowABannerOrTakeConsentDoesNotBreakItsCaller) {
    LaunchWith({AdvertisementProviders::Chartboost});
    EXPECT_FALSE(AdvertisementManager::ShowBanner());
    AdvertisementManager::HideBanner();
    Task<> consent = Ads().OnConsentChanged({});
    EXPECT_TRUE(consent.IsDone());
    EXPECT_NO_THROW(consent.Result());
    // One line for each call above: show, hide and consent.
    EXPECT_THAT(Logged("the adapter failed in"), SizeIs(3));
}

TEST_F(PlaceholderAdapters, FyberTurnsItsNetworksEventsIntoResultsAndGrantsOnlyAnEarnedReward) {
    LaunchWith({AdvertisementProviders::Fyber});
    auto& fyber = *Ads().Provider().As<FyberManager>();
    std::vector<AdResult> rewarded;
    fyber.ShowRewardedVideo([&](AdResult result, std::string, double) { rewarded.push_back(result); });
    fyber.ShowInterstitialByKind(InterstitialKind::Any, Record());
    // The handlers are called in place of the network. A completion of false adds nothing, one of
    // true adds Rewarded, and hiding adds Closed. The two callbacks are held side by side without
    // mixing.
    fyber.RewardedOnShow();
    fyber.RewardedOnCompletion(false);
    fyber.RewardedOnCompletion(true);
    fyber.RewardedOnHide();
    fyber.InterstitialOnShow();
    fyber.InterstitialOnShowFailure();
    EXPECT_THAT(rewarded, ElementsAre(AdResult::Shown, AdResult::Rewarded, AdResult::Closed));
    EXPECT_THAT(results, ElementsAre(AdResult::Shown, AdResult::Failed));
}

TEST_F(PlaceholderAdapters, KindsMapToTheZonesOfTheirNetworks) {
    using enum InterstitialKind;
    // Static, Video and Any share the zone EndLevel. The names differ from what AppLovin is given,
    // where WinZone stays WinZone and does not become Winner.
    const std::vector<std::pair<InterstitialKind, std::string_view>> cases = {
        {Static, "EndLevel"},       {Video, "EndLevel"},      {PauseZone, "Pause"},
        {WinZone, "Winner"},        {LoseZone, "Loser"},      {StartLevelZone, "StartLevel"},
        {OnNewGameZone, "NewGame"}, {OnMainMenu, "MainMenu"}, {OnLevelUP, "LevelUP"},
        {Any, "EndLevel"}};
    for (const auto& [kind, zone] : cases)
        EXPECT_EQ(ZoneFor(kind), zone) << ToString(kind);
}

TEST_F(PlaceholderAdapters, AdMobAnswersItsRequestsWithFailedAndKeepsItsKeysOnceRead) {
    settings["AdMob_AppKeyAndroid"] = "app-key";
    LaunchWith({AdvertisementProviders::AdMob});
    auto& admob = *Ads().Provider().As<AdmobManager>();
    std::vector<AdResult> rewarded;
    admob.ShowRewardedVideo([&](AdResult result, std::string type, double amount) {
        rewarded.push_back(result);
        EXPECT_EQ(type, "virtual_currency");
        EXPECT_EQ(amount, 1.0);
    });
    // A request without a callback is allowed and leaves the list at one entry.
    admob.ShowRewardedVideo(nullptr);
    EXPECT_THAT(rewarded, ElementsAre(AdResult::Failed));
    EXPECT_EQ(admob.AppKey(), "app-key");
    // The adapter has kept the key since the call above, so a later change of the settings has no
    // effect on it.
    PelkoManager::Settings()->AdMob_AppKeyAndroid = "changed";
    EXPECT_EQ(admob.AppKey(), "app-key");
}
