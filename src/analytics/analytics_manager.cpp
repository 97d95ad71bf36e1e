/*
 * Passes analytics requests on to every registered controller, after checking that the settings
 * let them through. A request arrives as a bus message, whose handler unpacks the payload, or as a
 * direct call to a static Track method. Both meet in Gated, and ForEachController then repeats the
 * call on each controller. Shown ads take a longer way: the static call raises a flag, OnUpdate
 * picks it up, and CheckMilestone counts it in the stored preferences. Consent changes and
 * retention days reach the controllers without passing Gated. Initialize must have stored the
 * settings before Gated lets a request through.
 */
#include "analytics/analytics_manager.h"

#include "analytics/providers/facebook_analytics_controller.h"
#include "analytics/providers/firebase_analytics_controller.h"
#include "analytics/providers/placeholder_analytics_controllers.h"
#include "analytics/providers/singular_analytics_controller.h"
#include "core/prefs/stored.h"
#include "core/settings/pelko_settings.h"
#include "engine/system/date_time.h"

#include <algorithm>

namespace Pelko {
namespace {

// Stored as 0 or missing until the retention days have been planned, then as 1. Renaming it would
// make existing installs plan their days anew.
constexpr std::string_view firstStartRetentionKey = "FirstStartRetention";

/// The text under the key; a value of another kind passes as no name, which reaches the controllers empty.
std::string TextOr(const Message& message, std::string_view key, std::string_view fallback) {
    // A message without data is treated like one without the key, so both give the fallback.
    const Value* value = message.data ? message.data->Find(key) : nullptr;
    if (!value)
        return std::string(fallback);
    const std::string* text = value->As<std::string>();
    return text ? *text : std::string();
}

// Adds the component for one provider to the hub's own object. This does not enter it in the list
// that ForEachController walks; RegisterAnalyticsController does that.
Ref<BaseAnalyticsController> AddController(Object& hub, AnalyticsProviders provider) {
    switch (provider) {
    case AnalyticsProviders::Facebook: return &hub.Add<FacebookAnalyticsController>();
    case AnalyticsProviders::Firebase: return &hub.Add<FirebaseAnalyticsController>();
    case AnalyticsProviders::Kochava: return &hub.Add<KochavaAnalyticsController>();
    case AnalyticsProviders::Singular: return &hub.Add<SingularAnalyticsController>();
    case AnalyticsProviders::Tenjin: return &hub.Add<TenjinAnalyticsController>();
    case AnalyticsProviders::Ironsource: return &hub.Add<IronsourceAnalyticsController>();
    }
    // Reached when the settings hold a number outside the enum. The exception leaves Initialize
    // before a single bus observer is registered.
    throw std::invalid_argument(fmt::format("Unknown analytics provider {}", static_cast<int>(provider)));
}

// Ending for the retention event names. Other platforms get a bare underscore, so day 7 is sent as
// "Retention_Day_7_android" on Android and as "Retention_Day_7_" on a desktop.
std::string_view PlatformSuffix() {
    switch (Application::Device().platform) {
    case Platform::IOS: return "_ios";
    case Platform::Android: return "_android";
    default: return "_";
    }
}

// Local calendar date, year first and zero-padded. CheckRetentionTracking stores these texts and
// compares them as strings, so another format would break both the order and the dates already
// saved.
std::string LocalDateText(int daysFromNow) {
    return FormatDate(Time::LocalNow() + std::chrono::days(daysFromNow), "%Y-%m-%d");
}

} // namespace

// Until the instance is claimed, Gated finds no hub and the static entry points return without
// effect.
void AnalyticsManager::OnCreate() {
    ClaimInstance();
}

void AnalyticsManager::OnEnable() {
    if (_consentChangedEvent)
        _consentChangedEvent->Register(Bind(this, &AnalyticsManager::OnConsentChanged));
}

// Names the same object and method as OnEnable. Change the two together, or the channel keeps a
// handler that was meant to go.
void AnalyticsManager::OnDisable() {
    if (_consentChangedEvent)
        _consentChangedEvent->Unregister(Bind(this, &AnalyticsManager::OnConsentChanged));
}

void AnalyticsManager::OnDestroy() {
    RemoveObservers();
    StopRoutines();
}

// Registering the same controller again changes nothing, so a repeated call does not make events
// go out twice.
void AnalyticsManager::RegisterAnalyticsController(Ref<BaseAnalyticsController> controller) {
    if (std::ranges::find(_analyticsControllers, controller) == _analyticsControllers.end())
        _analyticsControllers.push_back(std::move(controller));
}

// Stores the settings, then starts the controllers one after another, and connects to the bus
// last. Messages from the bus therefore find controllers whose Init has already finished.
Task<bool> AnalyticsManager::Initialize(Ref<PelkoSettings> settings) {
    Log::Info("PELKO :: Startup AnalyticsManager Start {}", Time::SinceStartup());
    // Set before the early returns, since Gated reads it from the hub. The Track methods may then
    // pass the gate even when this returns false, and walk whatever controllers are registered.
    _settings = settings;
    if (!settings->LoadAnalyticsModule)
        co_return false;
    // An empty provider list is accepted when the Kochava prefab is set; the loop below then adds
    // nothing, but the observers are still registered.
    if (settings->analyticsProviders.empty() && !settings->KochavaConfigurationPrefab) {
        Log::Error("No Analytics Providers selected on Settings file!");
        co_return false;
    }
    for (const AnalyticsProviders provider : settings->analyticsProviders) {
        const Ref<BaseAnalyticsController> controller = AddController(Owner(), provider);
        // The result is not looked at, so a provider that reports failure does not keep the
        // following ones from starting.
        co_await controller->Init(settings);
    }

    Observe(TrackScreenMessageID, &AnalyticsManager::OnTrackScreen, homeObserver);
    Observe(TrackLoginMessageID, &AnalyticsManager::OnTrackLogin, loginObserver);
    Observe(TrackShareMessageID, &AnalyticsManager::OnTrackShare, shareObserver);
    Observe(TrackInviteMessageID, &AnalyticsManager::OnTrackInvite, inviteObserver);
    Observe(TrackRateMessageID, &AnalyticsManager::OnTrackRate, rateObserver);
    // Shares its handler with the line above, and OnTrackRate tells the two apart by message ID.
    // The field keeps the later binding, while _registrations holds an entry for each ID.
    Observe(TrackCustomRateEventMessageID, &AnalyticsManager::OnTrackRate, rateObserver);
    Observe(TrackLevelProgressionMessageID, &AnalyticsManager::OnTrackLevelProgression, levelProgressionObserver);
    Observe(TrackMovesAddedMessageID, &AnalyticsManager::OnTrackMovesAdded, movesAddedObserver);
    Observe(TrackObtainedCoinsMessageID, &AnalyticsManager::OnTrackObtainedCoins, coinsAddedObserver);
    Observe(TrackInterstitialMessageID, &AnalyticsManager::OnTrackInterstitial, interstitialObserver);
    Observe(TrackRewardedVideoMessageID, &AnalyticsManager::OnTrackRewardedVideo, rewardedObserver);
    co_return true;
}

// Fan-out

template <class Call> void AnalyticsManager::ForEachController(Call&& call) const {
    // A controller added during the walk waits for the next event.
    const std::vector<Ref<BaseAnalyticsController>> controllers = _analyticsControllers;
    // Walks in registration order on the calling thread. An exception from one controller ends the
    // walk, and those after it miss the event.
    for (const Ref<BaseAnalyticsController>& controller : controllers)
        call(*controller);
}

// Returns the hub itself, from which callers go on to read the settings. A null gate asks only for
// a live hub with analytics settings; a member pointer also requires that switch to be on.
AnalyticsManager* AnalyticsManager::Gated(bool AnalyticsSettings::*gate) {
    AnalyticsManager* hub = Instance().Get();
    if (!hub || !hub->_settings || !hub->_settings->analyticsSettings)
        return nullptr;
    return !gate || (*hub->_settings->analyticsSettings).*gate ? hub : nullptr;
}

void AnalyticsManager::TrackBase(std::string_view eventName, const std::optional<Dictionary>& data) {
    if (const AnalyticsManager* hub = Gated(nullptr))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackEvent(eventName, data); });
}

// The pattern of the simple Track methods: each names its own switch in the settings, and a closed
// gate drops the event without a log line.
void AnalyticsManager::TrackScreen(std::string_view screenName) {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::homeScreen))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackScreen(screenName); });
}

void AnalyticsManager::TrackLogin(std::string_view socialNetwork) {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::login))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackLogin(socialNetwork); });
}

void AnalyticsManager::TrackInvite(int amount, std::string_view socialNetwork) {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::invite))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackInvite(amount, socialNetwork); });
}

void AnalyticsManager::TrackShare(std::string_view socialNetwork) {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::share))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackShare(socialNetwork); });
}

// Filters by list instead of by switch. With levels 5 and 10 listed, level 5 is sent and level 6
// is dropped; without a list, or with an empty one, nothing is sent.
void AnalyticsManager::TrackLevelProgression(int currentLevel) {
    const AnalyticsManager* hub = Gated(nullptr);
    if (!hub)
        return;
    const std::optional<std::vector<int>>& levels = hub->_settings->analyticsSettings->levelsToTrack;
    if (levels && std::ranges::find(*levels, currentLevel) != levels->end())
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackLevelProgression(currentLevel); });
}

void AnalyticsManager::TrackMovesAdded() {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::movesAdded))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackMovesAdded(); });
}

void AnalyticsManager::TrackObtainedCoins(std::string_view origin, int coins) {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::coinsAdded))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackObtainedCoins(origin, coins); });
}

void AnalyticsManager::TrackRate(std::string_view origin) {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::rate))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackRate(origin); });
}

// Shares the rate switch with TrackRate and TrackShowRatePopup, so the three are turned on and off
// together.
void AnalyticsManager::TrackCustomRateEvent(std::string_view eventName, const std::optional<Dictionary>& data) {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::rate))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackCustomRateEvent(eventName, data); });
}

void AnalyticsManager::TrackShowRatePopup(std::string_view origin) {
    if (const AnalyticsManager* hub = Gated(&AnalyticsSettings::rate))
        hub->ForEachController([&](IAnalyticsController& c) { c.TrackShowRatePopup(origin); });
}

// Raises a flag and leaves the counting to OnUpdate. With no milestones listed the flag stays
// down, so ads shown in that time do not add to the stored count either.
void AnalyticsManager::TrackInterstitial() {
    if (AnalyticsManager* hub = Gated(nullptr);
        hub && !hub->_settings->analyticsSettings->numberOfInterstitialsToTrack.empty())
        hub->mustTrackInterstitial = true;
}

void AnalyticsManager::TrackRewardedVideo() {
    if (AnalyticsManager* hub = Gated(nullptr);
        hub && !hub->_settings->analyticsSettings->numberOfRewardedToTrack.empty())
        hub->mustTrackRewarded = true;
}

void AnalyticsManager::TrackAdView4LTV(std::string_view networkName, std::string_view adType,
                                       std::string_view placement, std::string_view size) {
    const AnalyticsManager* hub = Gated(&AnalyticsSettings::trackAdView4LTV);
    if (!hub)
        return;
    Log::Info("[Pelko] Calling {} controllers for analytics.", hub->_analyticsControllers.size());
    hub->ForEachController([&](IAnalyticsController& c) { c.TrackAdView4LTV(networkName, adType, placement, size); });
}

void AnalyticsManager::TrackCrossPromo(CrossPromoEvent promoEvent, std::string_view bundle) {
    const AnalyticsManager* hub = Gated(nullptr);
    if (!hub)
        return;
    // Indexed by the enum's value, so the order must follow CrossPromoEvent: Shown is 1 and gives
    // "CrossPromo_Shown". A new enumerator needs a name here too.
    constexpr std::string_view names[] = {"NotAvailable", "Shown", "Downloaded"};
    Dictionary parameters;
    // Without a bundle the controllers still receive a dictionary, an empty one, rather than no
    // parameters.
    if (!bundle.empty())
        parameters.Add("bundle", bundle);
    const std::string eventName = fmt::format("CrossPromo_{}", names[static_cast<int>(promoEvent)]);
    hub->ForEachController([&](IAnalyticsController& c) { c.TrackEvent(eventName, parameters); });
}

// Milestones

void AnalyticsManager::OnUpdate() {
    if (mustTrackInterstitial) {
        // Lowered before the check runs, so a request raised by a controller during the check is
        // kept for the next frame instead of being wiped.
        mustTrackInterstitial = false;
        TrackInterstitial_();
    }
    if (mustTrackRewarded) {
        mustTrackRewarded = false;
        TrackRewarded_();
    }
}

// Reads the settings without testing them. That holds when it is called from OnUpdate, because the
// flag is raised only after Gated has found them.
void AnalyticsManager::TrackInterstitial_() {
    CheckMilestone(interstitialCountKey, _settings->analyticsSettings->numberOfInterstitialsToTrack,
                   "K3: Interstitial Event ", &IAnalyticsController::TrackInterstitial);
}

void AnalyticsManager::TrackRewarded_() {
    CheckMilestone(rewardedCountKey, _settings->analyticsSettings->numberOfRewardedToTrack, "K3: Rewarded Event ",
                   &IAnalyticsController::TrackRewardedVideo);
}

// Adds one to the stored count and reports a milestone when the new count hits it. The count lives
// in the preferences, so it goes on across runs; with nothing stored, the first ad counts as 1.
void AnalyticsManager::CheckMilestone(std::string_view countKey, const std::vector<int>& milestones,
                                      std::string_view logText, void (IAnalyticsController::*track)(int)) {
    const int count = Stored::Int(countKey, 0) + 1;
    // A debug build reaches each milestone ten times sooner, and reports it as the listed number all the same.
    const int divisor = Application::IsDebugBuild() ? 10 : 1;
    // Integer division: in a debug build a listed 25 is reached at count 2, and a listed 5 becomes
    // 0, which no count starting from 1 equals. If 20 and 25 are both listed, both give 2 and the
    // first in the list is reported.
    const auto reached = std::ranges::find_if(milestones, [&](int listed) { return listed / divisor == count; });
    if (reached != milestones.end()) {
        Log::Info("{}{}", logText, *reached);
        // The pointer to member picks the interstitial or rewarded call, which lets both kinds of
        // ad share this method.
        ForEachController([&](IAnalyticsController& c) { (c.*track)(*reached); });
    }
    // Written for every counted ad, milestone or not. It comes after the reports, so an exception
    // from a controller leaves the old count in place and the next ad arrives at the same number.
    Ostrel::PlayerPrefs::SetInt(countKey, count);
}

// Consent

Task<> AnalyticsManager::OnConsentChanged(std::optional<EventData>) {
    // The event's data is ignored; each controller works out the consent state for itself in
    // SetConsent. Nothing is awaited, so the returned task is already complete.
    ForEachController([](IAnalyticsController& c) { c.SetConsent(); });
    return Task<>::Completed();
}

// Retention

Task<> AnalyticsManager::CheckRetentionTracking() {
    // Waits ten seconds of game time before touching the preferences or sending anything.
    co_await GameSeconds(10);
    try {
        const int first = Stored::Int(firstStartRetentionKey, 0);
        Log::Info("K3: Retention Event First Start = {}", first);
        for (const int day : _settings->analyticsSettings->dayToTrackRetention) {
            const std::string key = fmt::format("RetentionDay{}", day);
            // The first run only plans: each listed day gets its own key holding the date on which
            // it falls due. No day is reported on that run.
            if (first == 0) {
                const std::string date = LocalDateText(day);
                Ostrel::PlayerPrefs::SetString(key, date);
                Log::Info("K3: Retention Event Set for = {}", date);
                continue;
            }
            // A missing key means that the day was reported before or never planned, as with a day
            // added to the settings after the first run.
            if (!Ostrel::PlayerPrefs::HasKey(key))
                continue;
            // Dates of this form sort as texts, and have no case. One that could not be read is gone, and not due.
            const std::string due = Stored::String(key);
            // Due on the planned date or later, so a player who skips that date is still counted
            // on returning.
            if (!Ostrel::PlayerPrefs::HasKey(key) || LocalDateText(0) < due)
                continue;
            Log::Info("K3: Retention Event Day {}", day);
            // Deleting the key is what keeps the day from being reported again on later runs.
            Ostrel::PlayerPrefs::DeleteKey(key);
            TrackRetentionDay(day);
            // One day per run. With days 1, 3 and 7 planned and the game next opened on day 5, day
            // 1 is reported now, day 3 on the run after that, and day 7 waits for its date.
            break;
        }
        // Set only after all days are planned. If planning throws, the flag stays 0 and the next
        // run plans again from its own date.
        if (first == 0)
            Ostrel::PlayerPrefs::SetInt(firstStartRetentionKey, 1);
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
}

// Sent as a plain event without parameters, and without asking Gated or any settings switch.
void AnalyticsManager::TrackRetentionDay(int day) {
    const std::string eventName = fmt::format("Retention_Day_{}{}", day, PlatformSuffix());
    ForEachController([&](IAnalyticsController& c) { c.TrackEvent(eventName, std::nullopt); });
}

// Bus

void AnalyticsManager::Observe(std::string_view messageID, void (AnalyticsManager::*observer)(const Message&),
                               MessageObserver& kept) {
    // Keeps the binding in a field and again beside its ID in the list. The list stores the ID as
    // a view, so the text must outlive the registration, as the class's constants do.
    kept = Bind(this, observer);
    MessageManager::main()->AddObserver(messageID, kept);
    _registrations.emplace_back(messageID, kept);
}

// Removes by the stored pairs, which covers an observer field that was bound for two IDs. Clearing
// the list makes a second call harmless.
void AnalyticsManager::RemoveObservers() {
    for (const auto& [messageID, observer] : _registrations)
        MessageManager::RemoveObserver(messageID, observer);
    _registrations.clear();
}

void AnalyticsManager::OnTrackScreen(const Message& message) {
    if (message.ID == TrackScreenMessageID)
        TrackScreen(TextOr(message, "screenName", "ScreenName"));
}

void AnalyticsManager::OnTrackLogin(const Message& message) {
    if (message.ID == TrackLoginMessageID)
        TrackLogin(TextOr(message, "socialNetwork", "Facebook"));
}

void AnalyticsManager::OnTrackShare(const Message& message) {
    if (message.ID == TrackShareMessageID)
        TrackShare(TextOr(message, "socialNetwork", "SocialNetwork"));
}

void AnalyticsManager::OnTrackInvite(const Message& message) {
    if (message.ID != TrackInviteMessageID)
        return;
    // Unlike TextOr, a network of the wrong kind falls back to the default name here instead of
    // being passed on empty.
    const std::string* network = message.Get<std::string>("socialNetwork");
    // An amount that is no integer counts as one friend, as a missing one does.
    const int* amount = message.Get<int>("amount");
    TrackInvite(amount ? *amount : 1, network ? *network : "SocialNetwork");
}

void AnalyticsManager::OnTrackRate(const Message& message) {
    if (message.ID == TrackRateMessageID) {
        TrackRate(TextOr(message, "origin", "Rate"));
    } else if (message.ID == TrackCustomRateEventMessageID) {
        // A custom event needs the "eventName" key, and without it the message is dropped. The
        // whole payload goes along as parameters, the name included.
        if (message.data && message.data->Find("eventName"))
            TrackCustomRateEvent(TextOr(message, "eventName", ""), message.data);
    }
}

void AnalyticsManager::OnTrackLevelProgression(const Message& message) {
    if (message.ID != TrackLevelProgressionMessageID || !message.data || !_settings->analyticsSettings->levelsToTrack)
        return;
    // A missing level stays 0 silently, and one of the wrong kind stays 0 with a warning.
    // TrackLevelProgression then drops it unless 0 is a listed level.
    int level = 0;
    if (const Value* value = message.data->Find("level")) {
        if (const int* number = value->As<int>())
            level = *number;
        else
            Log::Warning("AnalyticsManager.TrackLevelProgression: Incorrect level format");
    }
    TrackLevelProgression(level);
}

void AnalyticsManager::OnTrackMovesAdded(const Message& message) {
    if (message.ID == TrackMovesAddedMessageID)
        TrackMovesAdded();
}

void AnalyticsManager::OnTrackObtainedCoins(const Message& message) {
    if (message.ID != TrackObtainedCoinsMessageID)
        return;
    // Without a readable origin the message is dropped, whereas missing or unreadable coins are
    // logged and reported as 0.
    const std::string* origin = message.Get<std::string>("origin");
    if (!origin)
        return;
    const int* coins = message.Get<int>("coins");
    if (!coins)
        Log::Warning("AnalyticsManager.TrackObtainedCoins: Incorrect obtained coins format");
    TrackObtainedCoins(*origin, coins ? *coins : 0);
}

void AnalyticsManager::OnTrackInterstitial(const Message& message) {
    if (message.ID == TrackInterstitialMessageID)
        TrackInterstitial();
}

void AnalyticsManager::OnTrackRewardedVideo(const Message& message) {
    if (message.ID == TrackRewardedVideoMessageID)
        TrackRewardedVideo();
}

} // namespace Pelko
