/*
 * Each start passes the settings to the base's TakeSettings and, if that answers true, writes one
 * log line and completes with false. When TakeSettings declines, Kochava still answers false,
 * while Tenjin and Ironsource answer true. No SDK is called on either path.
 */
#include "analytics/providers/placeholder_analytics_controllers.h"

namespace Pelko {

Task<bool> KochavaAnalyticsController::Initialize(Ref<PelkoSettings> settings) {
    if (!TakeSettings(settings))
        return Task<bool>::Completed(false);
    Log::Info("PELKO :: Startup KochavaAnalyticsController.Init{}", Time::SinceStartup());
    return Task<bool>::Completed(false);
}

Task<> KochavaAnalyticsController::TrackKochava() {
    co_await NextFrame();
}

void TenjinAnalyticsController::OnCreate() {
    BaseAnalyticsController::OnCreate();
    // Subscribes after the base's own creation step; the handler's body is empty, so a pause
    // changes nothing here.
    Application::Paused().Add(Bind(this, &TenjinAnalyticsController::OnApplicationPause));
}

Task<bool> TenjinAnalyticsController::Initialize(Ref<PelkoSettings> settings) {
    if (!TakeSettings(settings))
        return Task<bool>::Completed(true);
    Log::Info("PELKO :: Startup TenjinAnalyticsController.Init{}", Time::SinceStartup());
    return Task<bool>::Completed(false);
}

Task<bool> IronsourceAnalyticsController::Initialize(Ref<PelkoSettings> settings) {
    if (!TakeSettings(settings))
        return Task<bool>::Completed(true);
    Log::Info("PELKO :: Startup IronsourceAnalyticsController.Init{}", Time::SinceStartup());
    return Task<bool>::Completed(false);
}

} // namespace Pelko
