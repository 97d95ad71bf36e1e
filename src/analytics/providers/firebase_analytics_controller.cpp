/*
 * Starts Firebase analytics and crash reporting and maps the player's consent to Firebase's
 * consent types. Startup waits for the dependency check, then marks Firebase ready here and on the
 * hub, and applies the consent. Later changes come through the hub, which calls SetConsent again.
 */
#include "analytics/providers/firebase_analytics_controller.h"

#include "analytics/analytics_manager.h"
#include "core/util/debug.h"
#include "services/crash_reporter.h"
#include "services/firebase_analytics.h"

namespace Pelko {

using services::FirebaseAnalytics;

Task<bool> FirebaseAnalyticsController::Initialize(Ref<PelkoSettings> settings) {
    if (!TakeSettings(settings))
        co_return true;
    Crashlytics::Debug::Log(Log::Format("PELKO :: Startup FirebaseAnalyticsController Start {}", Time::SinceStartup()));

    FirebaseAnalytics::Get().SetAnalyticsCollectionEnabled(true);
    const FirebaseAnalytics::DependencyStatus status = co_await FirebaseAnalytics::Get().CheckAndFixDependencies();
    if (status != FirebaseAnalytics::DependencyStatus::Available) {
        Crashlytics::Debug::Log(
            Log::Format("Could not resolve all Firebase dependencies: {}{}", ToString(status), Time::SinceStartup()));
        _initialized = false;
        // The hub does not look at this result and goes on to the next provider.
        co_return false;
    }
    isFirebaseReady = true;
    services::CrashReporter::Get().ReportUncaughtExceptionsAsFatal(true);
    // The hub may not exist, so the controller keeps a ready flag of its own as well.
    if (AnalyticsManager::Instance())
        AnalyticsManager::Instance()->isFirebaseReady = true;
    Crashlytics::Debug::Log(
        Log::Format("PELKO :: Startup FirebaseAnalyticsController isFirebaseReady {}", Time::SinceStartup()));
    SetConsent();
    _initialized = true;
    co_return true;
}

void FirebaseAnalyticsController::SetConsent() {
    using Type = FirebaseAnalytics::ConsentType;
    using Status = FirebaseAnalytics::ConsentStatus;
    const bool consented = HasVendorConsent();
    const Status ads = consented ? Status::Granted : Status::Denied;
    // Analytics storage is open unless consent was refused, while the ad types need a positive
    // consent. When neither holds, analytics is granted and ads are denied.
    const Status analytics = IsConsentRefused() ? Status::Denied : Status::Granted;
    FirebaseAnalytics::Get().SetConsent({{Type::AnalyticsStorage, analytics},
                                         {Type::AdStorage, ads},
                                         {Type::AdUserData, ads},
                                         {Type::AdPersonalization, ads}});
    // Logs the ad side only; analytics may be granted while this says "Denied".
    Log::Info("FirebaseAnalyticsController >> {}", consented ? "Granted" : "Denied");
}

} // namespace Pelko
