/*
 * Checks how game events reach the analytics providers, under which names, and when they are held
 * back. An event starts as a message on the bus or as a direct call; AnalyticsManager applies the
 * settings and the stored counters and passes it to the controllers on its object. The outcome is
 * read from the recorded service calls, from the log, and from an EventSpy added to the hub after
 * the launch. Settings, device and stored files have to be written before the launch that is to
 * use them.
 */
#include "analytics/analytics_manager.h"
#include "core/prefs/player_prefs.h"
#include "engine/system/files.h"
#include "support/app_test.h"

#include <functional>

using Ostrel::PlayerPrefs;

namespace {

/// A controller that only knows how to send a named event, as the base class expects of one.
class EventSpy final : public BaseAnalyticsController {
public:
    // The base class demands a provider. The value does not matter to these tests, since the spy
    // is added by hand and not made from the provider list.
    AnalyticsProviders provider() const override { return AnalyticsProviders::Tenjin; }
    void TrackEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) override {
        names.emplace_back(eventName);
        // Null stands for missing parameters, so both lists get one entry for each event and equal
        // indexes belong together.
        parameters.push_back(eventParams ? ToJson(*eventParams) : Json());
    }

    std::vector<std::string> names;
    std::vector<Json> parameters;

private:
    Task<bool> Initialize(Pelko::Ref<PelkoSettings>) override { co_return true; }
};

} // namespace

class Analytics : public AppTest {
protected:
    // Starts each test with these events switched on and the levels 5 and 10 listed; a test
    // changes what it is about before it launches.
    Analytics() {
        settings["analyticsSettings"] = {
            {"homeScreen", true}, {"login", true},      {"share", true},      {"invite", true},
            {"rate", true},       {"movesAdded", true}, {"coinsAdded", true}, {"levelsToTrack", {5, 10}}};
    }

    static AnalyticsManager& Hub() { return *AnalyticsManager::Instance(); }
    // The hub reaches the controllers that sit on its own object, so adding the spy there is
    // enough for it to be heard. It needs a launched app.
    static EventSpy& AddSpy() { return Hub().Owner().Add<EventSpy>(); }

    /// The calls made since the last `Mark`.
    std::vector<Json> NewCalls(std::string_view service, std::string_view call) const {
        const std::vector<Json> all = Calls(service, call);
        // A service without a mark counts from 0. Marks are kept by service alone, so they fit
        // only the call that Mark counts: LogAppEvent for facebook and Event for singular.
        const std::size_t seen = _marks.contains(std::string(service)) ? _marks.at(std::string(service)) : 0;
        // Should the list be shorter than the mark, min gives an empty result and not a start past
        // the end.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())), all.end()};
    }

    // Called after the launch, so that events of the start-up do not count as new.
    void Mark() {
        _marks["facebook"] = Calls("facebook", "LogAppEvent").size();
        _marks["singular"] = Calls("singular", "Event").size();
    }

    /// Lets the bus deliver it.
    void Post(std::string_view messageID, std::optional<Dictionary> data = {}) {
        MessageManager::Post(messageID, nullptr, std::move(data));
        // The frames also keep one message apart from the next, which the ad counters need, as
        // they take only one ad of a kind in a frame.
        Frames(2);
    }

private:
    std::map<std::string, std::size_t> _marks;
};

struct ProviderEvent {
    std::string name;
    std::function<void(IAnalyticsController&)> track;
    Json facebook;
    Json singular;
    // The name that the base class hands to TrackEvent, with spaces turned into underscores: Main
    // Menu becomes Show_Main_Menu.
    std::string mapped;
    /// Whether the Kochava placeholder says that it sent nothing, as the Firebase controller always does.
    bool kochavaSaysSo = true;
};

class ProviderEvents : public Analytics, public WithParamInterface<ProviderEvent> {};

TEST_P(ProviderEvents, NameEachCallForItsProvider) {
    // In this order: Facebook, Firebase, Singular, Kochava, Tenjin and IronSource. The spy joins
    // them as a seventh controller.
    settings["analyticsProviders"] = {0, 1, 3, 2, 4, 5};
    LaunchToGame();
    EventSpy& spy = AddSpy();
    // Only what the tracked call itself sends and logs may count below, so the calls are marked
    // and the log is emptied after the launch.
    Mark();
    ClearLog();
    for (const Pelko::Ref<BaseAnalyticsController>& controller : Hub().Controllers())
        GetParam().track(*controller);

    EXPECT_THAT(NewCalls("facebook", "LogAppEvent"), ElementsAre(GetParam().facebook));
    EXPECT_THAT(NewCalls("singular", "Event"), ElementsAre(GetParam().singular));
    EXPECT_THAT(spy.names, ElementsAre(GetParam().mapped));
    EXPECT_THAT(Logged("[Pelko] TrackEvent not implemented in AnalyticsManager(Clone)"),
                SizeIs(GetParam().kochavaSaysSo ? 2 : 1))
        << "Firebase and Kochava send nothing, and the Tenjin and IronSource placeholders stay silent";
}

// The call as the facebook service records it. Without parameters it holds null, whereas singular
// holds an empty object.
Json Facebook(std::string_view name, double valueToSum = 1, Json parameters = nullptr) {
    return {{"name", name}, {"valueToSum", valueToSum}, {"parameters", std::move(parameters)}};
}

Json Singular(std::string_view name, Json attributes = Json::object()) {
    return {{"name", name}, {"attributes", std::move(attributes)}};
}

// The providers differ in where a detail goes. Facebook leaves out where a login or a share came
// from and sends the 3 invited friends as the value to sum, while Singular puts the source into
// the name, as in Login_Google_Play. The popup is Rate_Popup for both, but Rate_Shown from the
// base class.
INSTANTIATE_TEST_SUITE_P(
    Calls, ProviderEvents,
    Values(ProviderEvent{"Screen", [](IAnalyticsController& c) { c.TrackScreen("Main Menu"); },
                         Facebook("Show", 1, {{"screenName", "Main Menu"}}),
                         Singular("Show", {{"screenName", "Main Menu"}}), "Show_Main_Menu"},
           ProviderEvent{"Login", [](IAnalyticsController& c) { c.TrackLogin("Google Play"); }, Facebook("Login"),
                         Singular("Login_Google_Play"), "Login_Google_Play"},
           ProviderEvent{"Invite", [](IAnalyticsController& c) { c.TrackInvite(3, "Facebook"); },
                         Facebook("Friends_Invited", 3), Singular("Invitation_Facebook"), "Invitation_Facebook"},
           ProviderEvent{"Share", [](IAnalyticsController& c) { c.TrackShare("Chat app"); }, Facebook("Share"),
                         Singular("Share_Chat_app"), "Share_Chat_app"},
           ProviderEvent{"Level", [](IAnalyticsController& c) { c.TrackLevelProgression(5); },
                         Facebook("fb_mobile_level_achieved", 1, {{"fb_level", 5}}),
                         Singular("Level_Completed", {{"currentLevel", 5}}), "Level_Completed", false},
           ProviderEvent{"Moves", [](IAnalyticsController& c) { c.TrackMovesAdded(); }, Facebook("Moves_Added"),
                         Singular("Moves_Added"), "Moves_Added"},
           ProviderEvent{"Coins", [](IAnalyticsController& c) { c.TrackObtainedCoins("store", 50); },
                         Facebook("Coins_Added", 1, {{"origin", "store"}, {"coins", 50}}),
                         Singular("Coins_Added", {{"origin", "store"}, {"coins", 50}}), "Coins_Added"},
           ProviderEvent{"Rate", [](IAnalyticsController& c) { c.TrackRate("menu"); },
                         Facebook("fb_mobile_rate", 1, {{"origin", "menu"}}), Singular("Rated", {{"origin", "menu"}}),
                         "Rated"},
           ProviderEvent{"RatePopup", [](IAnalyticsController& c) { c.TrackShowRatePopup("menu"); },
                         Facebook("Rate_Popup"), Singular("Rate_Popup"), "Rate_Shown"},
           ProviderEvent{"CustomRate",
                         [](IAnalyticsController& c) {
                             // Facebook forwards these parameters; Singular sends the name with an
                             // is_admon_revenue attribute in their place.
                             c.TrackCustomRateEvent("Rate_Feedback", Dictionary{{"eventName", "Rate_Feedback"}});
                         },
                         Facebook("Rate_Feedback", 1, {{"eventName", "Rate_Feedback"}}),
                         Singular("Rate_Feedback", {{"is_admon_revenue", false}}), "Rate_Feedback"},
           ProviderEvent{"Interstitial", [](IAnalyticsController& c) { c.TrackInterstitial(100); },
                         Facebook("Ads_Interstitial_100"), Singular("Ads_Interstitial_100"), "Interstitial_100"},
           ProviderEvent{"Rewarded", [](IAnalyticsController& c) { c.TrackRewardedVideo(25); },
                         Facebook("Ads_Rewarded_25"), Singular("Ads_Rewarded_25"), "Video_Reward_25"}),
    [](const auto& test) { return test.param.name; });

struct Milestones {
    std::string name;
    // Debug divides each target by ten and drops the remainder, so 25 is due at the second ad.
    bool debug;
    bool rewarded;
    // The counts at which an event is due. The event carries the listed number even when debug
    // brings it forward.
    std::vector<int> listed;
    // The count left by earlier runs; 0 leaves the key unset.
    int stored;
    int counted;
    std::vector<std::string> sent;
};

class AdMilestones : public Analytics, public WithParamInterface<Milestones> {};

TEST_P(AdMilestones, AreSentOnceAtTheirCount) {
    const Milestones& m = GetParam();
    debug = m.debug;
    settings["analyticsSettings"][m.rewarded ? "numberOfRewardedToTrack" : "numberOfInterstitialsToTrack"] = m.listed;
    LaunchToGame();
    const std::string_view key =
        m.rewarded ? AnalyticsManager::rewardedCountKey : AnalyticsManager::interstitialCountKey;
    if (m.stored)
        PlayerPrefs::SetInt(key, m.stored);
    EventSpy& spy = AddSpy();
    for (int ad = 0; ad < m.counted; ++ad)
        Post(m.rewarded ? MessageID::TrackRewardedVideo : MessageID::TrackInterstitial);

    EXPECT_EQ(spy.names, m.sent);
    // With an empty list nothing is counted at all, so the stored value stays as it was.
    EXPECT_EQ(PlayerPrefs::GetInt(key, 0), m.listed.empty() ? m.stored : m.stored + m.counted);
}

// An event goes out when the count lands on its target: from 99, two ads give 100 and 101 and one
// event; from 298, four ads pass 300 once. In debug 100, 200 and 300 are due at 10, 20 and 30. The
// targets 100 and 105 both become 10 and only the first is sent, while 5 becomes 0, which a count
// that starts at 1 does not meet.
INSTANTIATE_TEST_SUITE_P(
    Counts, AdMilestones,
    Values(Milestones{"FromEarlierRuns", false, false, {100, 200, 300}, 99, 2, {"Interstitial_100"}},
           Milestones{"NoMatch", false, false, {100, 200, 300}, 0, 7, {}},
           Milestones{"AfterTheLast", false, false, {100, 200, 300}, 298, 4, {"Interstitial_300"}},
           Milestones{"DebugTenTimesSooner",
                      true,
                      false,
                      {100, 200, 300},
                      0,
                      30,
                      {"Interstitial_100", "Interstitial_200", "Interstitial_300"}},
           Milestones{"DebugSameTarget", true, false, {100, 105}, 9, 1, {"Interstitial_100"}},
           Milestones{"DebugBelowTen", true, false, {5}, 0, 3, {}},
           Milestones{"DebugRewarded",
                      true,
                      true,
                      {25, 50, 100},
                      0,
                      10,
                      {"Video_Reward_25", "Video_Reward_50", "Video_Reward_100"}},
           Milestones{"EmptyList", false, false, {}, 0, 3, {}}),
    [](const auto& test) { return test.param.name; });

TEST_F(Analytics, AdsCountedWithinOneFrameCountOnce) {
    LaunchToGame();
    // Called directly and not through Post, which would let frames pass between the two.
    AnalyticsManager::TrackInterstitial();
    AnalyticsManager::TrackInterstitial();
    Frames();
    EXPECT_EQ(PlayerPrefs::GetInt(AnalyticsManager::interstitialCountKey, 0), 1);
}

TEST_F(Analytics, AWronglyTypedCountIsLoggedRemovedAndCountedFromNothing) {
    settings["analyticsSettings"]["numberOfInterstitialsToTrack"] = {1};
    // An entry holds key, value and type, parted by colons. It is written before the launch, so
    // that the app finds text where it expects a number.
    Files::Write(dataFolder / "QASettings.ini", "Analyticas_K3_Interstitials : x : System.String");
    LaunchToGame();
    EventSpy& spy = AddSpy();
    Post(MessageID::TrackInterstitial);
    // Counting begins again from 0, so this ad makes 1, which is also the listed target.
    EXPECT_EQ(PlayerPrefs::GetInt(AnalyticsManager::interstitialCountKey), 1);
    EXPECT_THAT(spy.names, ElementsAre("Interstitial_1"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("Analyticas_K3_Interstitials is unreadable")));
}

TEST_F(Analytics, RetentionDatesThatCannotBeReadCountAsNeverPlanned) {
    struct Case {
        std::string store;
        std::vector<std::string> sent;
        std::map<std::string, std::string> dates;
    };
    // These runs take place on 7 March 2025: a first start plans day 3 for the 10th, day 7 for the
    // 14th and day 28 for 4 April. In the second store day 3 holds a number, so it is logged and
    // dropped without an event. Day 7 has come, so it is sent and its date removed, and day 28
    // stays planned.
    const std::vector<Case> cases = {
        // The first run plans every day.
        {"FirstStartRetention : yes : System.String",
         {},
         {{"RetentionDay3", "2025-03-10"}, {"RetentionDay7", "2025-03-14"}, {"RetentionDay28", "2025-04-04"}}},
        // A later run passes over the unreadable day and reports the next one that has come.
        {"FirstStartRetention : 1 : System.Int32 ; RetentionDay3 : 5 : System.Int32 ; "
         "RetentionDay7 : 2025-03-07 : System.String ; RetentionDay28 : 2025-04-04 : System.String",
         {"Retention_Day_7_android"},
         {{"RetentionDay28", "2025-04-04"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.store);
        // The app is closed before its stores are replaced, so that the next launch reads what is
        // written here. The second file is removed so that nothing from the last case is left.
        Quit();
        std::filesystem::remove(dataFolder / "AdvancedQASettings.ini");
        Files::Write(dataFolder / "QASettings.ini", test.store);
        LaunchToGame();
        EventSpy& spy = AddSpy();
        const Task<> retention = Hub().CheckRetentionTracking();
        Wait(11);
        EXPECT_TRUE(retention.IsDone());
        EXPECT_EQ(spy.names, test.sent);
        std::map<std::string, std::string> dates;
        // A day without a key stays out of the map, which is how a reported or dropped day shows.
        for (const std::string key : {"RetentionDay3", "RetentionDay7", "RetentionDay28"})
            if (PlayerPrefs::HasKey(key))
                dates[key] = PlayerPrefs::GetString(key);
        EXPECT_EQ(dates, test.dates);
        EXPECT_EQ(PlayerPrefs::GetInt("FirstStartRetention"), 1);
        EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("is unreadable")));
    }
}

struct BusCase {
    std::string name;
    std::string_view messageID;
    std::optional<Dictionary> data;
    std::vector<std::string> mapped;
    // Left unchecked when empty.
    std::string_view warning = "";
};

class BusRequests : public Analytics, public WithParamInterface<BusCase> {};

TEST_P(BusRequests, BecomeEventsByTheirRules) {
    LaunchToGame();
    EventSpy& spy = AddSpy();
    Post(GetParam().messageID, GetParam().data);
    EXPECT_EQ(spy.names, GetParam().mapped);
    if (!GetParam().warning.empty()) {
        EXPECT_THAT(Logged(LogLevel::Warning), Contains(GetParam().warning));
    }
}

// Requests without data fall back to fixed names such as ScreenName, Facebook or SocialNetwork,
// while a screen name that is no text becomes empty and gives Show_. Level 5 is listed and passes,
// level 7 is not. A level given as text warns and sends nothing, but coins given as text warn and
// are still sent. Coins without an origin and a custom rating without data send nothing.
INSTANTIATE_TEST_SUITE_P(
    Messages, BusRequests,
    Values(BusCase{"ScreenWithoutData", MessageID::TrackScreen, {}, {"Show_ScreenName"}},
           BusCase{"ScreenNameNotText", MessageID::TrackScreen, Dictionary{{"screenName", 5}}, {"Show_"}},
           BusCase{"LoginWithoutData", MessageID::TrackLogin, {}, {"Login_Facebook"}},
           BusCase{"ShareWithoutData", MessageID::TrackShare, {}, {"Share_SocialNetwork"}},
           BusCase{
               "InviteWithAnAmount", MessageID::TrackInvite, Dictionary{{"amount", 3}}, {"Invitation_SocialNetwork"}},
           BusCase{"RateWithoutData", MessageID::TrackRate, {}, {"Rated"}},
           BusCase{"CustomRate",
                   MessageID::TrackCustomRateEvent,
                   Dictionary{{"eventName", "Rate_Feedback"}},
                   {"Rate_Feedback"}},
           BusCase{"CustomRateWithoutData", MessageID::TrackCustomRateEvent, {}, {}},
           BusCase{"ListedLevel", MessageID::TrackLevelProgression, Dictionary{{"level", 5}}, {"Level_Completed"}},
           BusCase{"UnlistedLevel", MessageID::TrackLevelProgression, Dictionary{{"level", 7}}, {}},
           BusCase{"LevelAsText",
                   MessageID::TrackLevelProgression,
                   Dictionary{{"level", "5"}},
                   {},
                   "AnalyticsManager.TrackLevelProgression: Incorrect level format"},
           BusCase{"CoinsAsText",
                   MessageID::TrackObtainedCoins,
                   Dictionary{{"origin", "store"}, {"coins", "x"}},
                   {"Coins_Added"},
                   "AnalyticsManager.TrackObtainedCoins: Incorrect obtained coins format"},
           BusCase{"CoinsWithoutOrigin", MessageID::TrackObtainedCoins, Dictionary{{"coins", 5}}, {}},
           BusCase{"Moves", MessageID::TrackMovesAdded, {}, {"Moves_Added"}}),
    [](const auto& test) { return test.param.name; });

TEST_F(Analytics, ACustomRateEventCarriesTheWholeMessage) {
    LaunchToGame();
    EventSpy& spy = AddSpy();
    Post(MessageID::TrackCustomRateEvent, Dictionary{{"eventName", "Rate_Feedback"}, {"stars", 4}});
    // eventName stays among the parameters although it also became the event's name.
    EXPECT_THAT(spy.parameters, ElementsAre(Json{{"eventName", "Rate_Feedback"}, {"stars", 4}}));

    settings["analyticsSettings"]["rate"] = false;
    // The second launch has a hub of its own, so it needs a new spy.
    LaunchToGame();
    EventSpy& unheard = AddSpy();
    Post(MessageID::TrackCustomRateEvent, Dictionary{{"eventName", "Rate_Feedback"}});
    EXPECT_THAT(unheard.names, IsEmpty());
}

TEST_F(Analytics, TheMenuTagReportsItsScreenWhenScreensAreOn) {
    for (const bool homeScreen : {true, false}) {
        settings["analyticsSettings"]["homeScreen"] = homeScreen;
        LaunchToGame();
        Mark();
        // The short wait after the scene change leaves time for the screen event to be sent.
        Run("tap HudHomeButton\n until scene Menu\n wait 0.2");
        // The whole list is compared, so another facebook event on the way to the menu would fail
        // the test too.
        const std::vector<Json> expected = {Facebook("Show", 1, {{"screenName", "Main Menu"}})};
        EXPECT_EQ(NewCalls("facebook", "LogAppEvent"), homeScreen ? expected : std::vector<Json>()) << homeScreen;
    }
}

struct Start {
    std::string name;
    Json providers;
    std::vector<AnalyticsProviders> controllers;
    // Whether the hub's object is still active after the start; a failed start switches it off.
    bool starts;
};

class AnalyticsStart : public Analytics, public WithParamInterface<Start> {};

TEST_P(AnalyticsStart, CreatesOneControllerAnEntryInListOrder) {
    settings["analyticsProviders"] = GetParam().providers;
    LaunchToGame();
    std::vector<AnalyticsProviders> created;
    for (const Pelko::Ref<BaseAnalyticsController>& controller : Hub().Controllers())
        created.push_back(controller->provider());
    EXPECT_EQ(created, GetParam().controllers);
    EXPECT_EQ(Hub().Owner().IsActiveSelf(), GetParam().starts);
}

using P = AnalyticsProviders;
// The numbers stand for 0 Facebook, 1 Firebase, 2 Kochava, 3 Singular, 4 Tenjin and 5 Ironsource.
// A provider listed twice gets two controllers. The empty list is spelled Json::array() because {}
// would give null.
INSTANTIATE_TEST_SUITE_P(Lists, AnalyticsStart,
                         Values(Start{"Shipped", {0, 1, 3}, {P::Facebook, P::Firebase, P::Singular}, true},
                                Start{"SingularFirst", {3, 0}, {P::Singular, P::Facebook}, true},
                                Start{"Twice", {0, 0}, {P::Facebook, P::Facebook}, true},
                                Start{"Placeholders", {2, 4, 5}, {P::Kochava, P::Tenjin, P::Ironsource}, true},
                                Start{"Empty", Json::array(), {}, false}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Analytics, AStartWithoutTheLoadFlagOrProvidersAnswersFalse) {
    settings["LoadAnalyticsModule"] = false;
    LaunchToGame();
    EXPECT_FALSE(Hub().Owner().IsActiveSelf());
    // The load flag alone ends this start, so the error about missing providers must not appear.
    EXPECT_THAT(Logged("No Analytics Providers selected"), IsEmpty());

    settings["LoadAnalyticsModule"] = true;
    settings["analyticsProviders"] = Json::array();
    LaunchToGame();
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No Analytics Providers selected on Settings file!"));
}

TEST_F(Analytics, PlaceholdersSwallowTheCalls) {
    settings["analyticsProviders"] = {2, 4, 5};
    LaunchToGame();
    EXPECT_THAT(Logged("PELKO :: Startup KochavaAnalyticsController.Init"), SizeIs(1));
    EXPECT_THAT(Logged("PELKO :: Startup TenjinAnalyticsController.Init"), SizeIs(1));
    EXPECT_THAT(Logged("PELKO :: Startup IronsourceAnalyticsController.Init"), SizeIs(1));

    ClearLog();
    AnalyticsManager::TrackScreen("Main Menu");
    AnalyticsManager::TrackLevelProgression(5);
    AnalyticsManager::TrackLogin("Facebook");
    // Three calls give two lines, as Kochava passes over the level in silence.
    EXPECT_THAT(Logged("[Pelko] TrackEvent not implemented in "), SizeIs(2)) << "Kochava's screen and login";
}

TEST_F(Analytics, FirebaseHearsNoConsentWithoutAConsentModule) {
    // This list has no consent module. Analytics storage is then granted all the same, and the
    // three advertising kinds are denied.
    UseModules({"MessageManager", "FacebookSDKManager", "AnalyticsManager"});
    LaunchToGame();
    EXPECT_THAT(Calls("firebase", "SetConsent"), ElementsAre(Json{{"analytics_storage", "granted"},
                                                                  {"ad_storage", "denied"},
                                                                  {"ad_user_data", "denied"},
                                                                  {"ad_personalization", "denied"}}));
    EXPECT_THAT(Logged("FirebaseAnalyticsController >> Denied"), SizeIs(1));
}

TEST_F(Analytics, FirebaseWithoutItsDependenciesStillHearsConsentChanges) {
    device["analytics"]["dependenciesAvailable"] = false;
    LaunchToGame();
    EXPECT_THAT(Logged("Could not resolve all Firebase dependencies: UnavailableMissing"), SizeIs(1));
    EXPECT_THAT(Calls("firebase", "SetConsent"), IsEmpty());

    // The controller answers inside RaiseEvent: its call is checked right afterwards, with no
    // frame between.
    Resources::Load<GenericEventChannelSO>("ConsentChangedEvent")->RaiseEvent(EventData());
    EXPECT_THAT(Calls("firebase", "SetConsent"), SizeIs(1));
    EXPECT_THAT(Logged("FirebaseAnalyticsController >> Granted"), SizeIs(1)) << "this device needs no consent";
}
