/*
 * Writes each analytics and attribution call to the record, with its arguments gathered into a
 * dictionary. The calls that would start an SDK or check its dependencies also wait for a frame
 * before they take effect or answer, as callers must not count on an immediate result. Events are
 * recorded whether or not the SDK has been started.
 */
#include "services/local/local_analytics.h"

#include "engine/async/waits.h"
#include "engine/system/application.h"

namespace services {
void LocalFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    Record("Init");
    // The ad revenue road may start the SDK from an ad service's thread, where no frame can be awaited.
    if (!Application::IsMainThread()) {
        // Set before the callback, so that a callback asking IsInitialized hears true. On this
        // path both happen inside Init, on the caller's thread.
        _isInitialized = true;
        if (onInitComplete)
            onInitComplete();
        return;
    }
    Start(std::move(onInitComplete));
}

// Owns the callback, which must survive until the next frame, after Init has returned.
Task<> LocalFacebookSdk::Start(std::function<void()> onInitComplete) {
    co_await NextFrame();
    _isInitialized = true;
    if (onInitComplete)
        onInitComplete();
}

void LocalFacebookSdk::ActivateApp() {
    Record("ActivateApp");
}

void LocalFacebookSdk::LogAppEvent(std::string_view logEvent, std::optional<float> valueToSum,
                                   const std::optional<Dictionary>& parameters) {
    Dictionary args{{"name", logEvent}};
    // A missing value is recorded as an empty Value, so both keys are present in every entry.
    args.Add("valueToSum", valueToSum ? Value(*valueToSum) : Value());
    args.Add("parameters", parameters ? Value(*parameters) : Value());
    Record("LogAppEvent", std::move(args));
}

void LocalFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Record("SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

// The status is read from the device file after the frame has passed, not at the time of the call.
Task<FirebaseAnalytics::DependencyStatus> LocalFirebaseAnalytics::CheckAndFixDependencies() {
    Record("CheckAndFixDependencies");
    co_await NextFrame();
    co_return Device().analytics.dependenciesAvailable ? DependencyStatus::Available
                                                       : DependencyStatus::UnavailableMissing;
}

void LocalFirebaseAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    // Indexed by the number of the ConsentType, so the names must stay in the order of that
    // enumeration: type 1 granted is recorded as "ad_storage": "granted". Types absent from the
    // map are left out.
    constexpr std::string_view types[] = {"analytics_storage", "ad_storage", "ad_user_data", "ad_personalization"};
    Dictionary args;
    for (const auto& [type, status] : consent)
        args.Add(std::string(types[static_cast<int>(type)]), status == ConsentStatus::Granted ? "granted" : "denied");
    Record("SetConsent", std::move(args));
}

void LocalFirebaseAnalytics::LogEvent(std::string_view name, const Dictionary& parameters) {
    Record("LogEvent", {{"name", name}, {"parameters", parameters}});
}

void LocalSingularSdk::Configure(const Configuration& configuration) {
    Record("Configure", {{"facebookAppId", configuration.facebookAppId}});
}

void LocalSingularSdk::LimitDataSharing(bool limit) {
    Record("LimitDataSharing", {{"limit", limit}});
}

void LocalSingularSdk::TrackingOptIn() {
    Record("TrackingOptIn");
}

void LocalSingularSdk::SetCustomUserId(std::string_view id) {
    Record("SetCustomUserId", {{"id", id}});
}

void LocalSingularSdk::Start() {
    Record("Start");
    Initialize();
}

// IsInitialized turns true a frame after Start, so it is still false right after a first call.
Task<> LocalSingularSdk::Initialize() {
    co_await NextFrame();
    _isInitialized = true;
}

void LocalSingularSdk::Event(std::string_view name, const Dictionary& attributes) {
    Record("Event", {{"name", name}, {"attributes", attributes}});
}

void LocalSingularSdk::ReportAdRevenue(const AdRevenue& record) {
    Record("ReportAdRevenue", {{"adPlatform", record.adPlatform},
                               {"currency", record.currency},
                               {"revenue", record.revenue},
                               {"adType", record.adType},
                               {"adPlacementName", record.adPlacementName},
                               {"adUnitId", record.adUnitId},
                               {"networkName", record.networkName},
                               {"placementId", record.placementId},
                               {"precision", record.precision}});
}

} // namespace services
