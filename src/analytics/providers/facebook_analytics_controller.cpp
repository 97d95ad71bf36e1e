/*
 * Translates the hub's tracking calls into Facebook app events and starts the SDK that sends them.
 * Most calls choose an event name and parameters and go through TrackEvent, while invites call the
 * SDK directly to pass their own value. FacebookSDKManager brings the SDK up and finishes its task
 * from the SDK's callback.
 */
#include "analytics/providers/facebook_analytics_controller.h"

#include "services/facebook_sdk.h"

namespace Pelko {

using services::FacebookSdk;

Task<bool> FacebookAnalyticsController::Initialize(Ref<PelkoSettings> settings) {
    // Settings that are not taken still give true, so a skipped controller does not count as a
    // failure; _initialized is then left as it was.
    if (!TakeSettings(settings))
        co_return true;
    Log::Info("PELKO :: Startup FacebookAnalyticsController.Init{}", Time::SinceStartup());
    _initialized = true;
    co_return true;
}

// Asks the SDK itself, not the _initialized flag set above.
bool FacebookAnalyticsController::IsInitialized() {
    return FacebookSdk::Get().IsInitialized();
}

void FacebookAnalyticsController::TrackEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) {
    FacebookSdk::Get().LogAppEvent(eventName, 1.0f, eventParams);
}

void FacebookAnalyticsController::TrackScreen(std::string_view screenName) {
    TrackEvent(Event::Show, Dictionary{{"screenName", screenName}});
}

void FacebookAnalyticsController::TrackLogin(std::string_view) {
    TrackEvent(Event::Login, std::nullopt);
}

void FacebookAnalyticsController::TrackInvite(int amount, std::string_view) {
    // The amount is the event's value, so inviting 3 friends adds 3 to the sum instead of 1.
    FacebookSdk::Get().LogAppEvent("Friends_Invited", static_cast<float>(amount), std::nullopt);
}

void FacebookAnalyticsController::TrackShare(std::string_view) {
    TrackEvent(Event::Share, std::nullopt);
}

void FacebookAnalyticsController::TrackLevelProgression(int currentLevel) {
    TrackEvent("fb_mobile_level_achieved", Dictionary{{"fb_level", currentLevel}});
}

void FacebookAnalyticsController::TrackMovesAdded() {
    TrackEvent(Event::AddMoves, std::nullopt);
}

void FacebookAnalyticsController::TrackObtainedCoins(std::string_view origin, int coins) {
    TrackEvent(Event::CoinsAdded, Dictionary{{"origin", origin}, {"coins", coins}});
}

void FacebookAnalyticsController::TrackRate(std::string_view origin) {
    TrackEvent("fb_mobile_rate", Dictionary{{"origin", origin}});
}

void FacebookAnalyticsController::TrackShowRatePopup(std::string_view) {
    TrackEvent("Rate_Popup", std::nullopt);
}

void FacebookAnalyticsController::TrackInterstitial(int numAds) {
    // The number is the listed milestone, part of the name: 25 gives "Ads_Interstitial_25".
    TrackEvent(fmt::format("Ads_Interstitial_{}", numAds), std::nullopt);
}

void FacebookAnalyticsController::TrackRewardedVideo(int numAds) {
    TrackEvent(fmt::format("Ads_Rewarded_{}", numAds), std::nullopt);
}

Task<bool> FacebookSDKManager::Initialize(Ref<PelkoSettings>) {
    _initTask = {};
    // Taken before Init, so the task is already in hand if the callback completes it at once.
    const Task<bool> started = _initTask.GetTask();
    FacebookSdk::Get().Init(
        [self = Ref(this)] {
            // The callback may come after this object is gone.
            if (!self)
                return;
            FacebookSdk::Get().ActivateApp();
            self->_initTask.Complete(true);
        },
        [self = Ref(this)](bool isGameShown) {
            if (self)
                self->OnHideUnity(isGameShown);
        });
    return started;
}

void FacebookSDKManager::OnHideUnity(bool isGameShown) {
    // A time scale of 0 halts game time while the SDK covers the game.
    Time::SetScale(isGameShown ? 1 : 0);
}

} // namespace Pelko
