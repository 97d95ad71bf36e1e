/*
 * Brings up the attribution SDK and forwards tracking calls to it as named events. Initialize
 * fills a component on an inactive child object, tells the SDK the consent and the user id, then
 * activates the object, which configures the SDK, and starts it. Most tracking methods build their
 * parameters and pass through TrackEvent, while custom rate events go through TrackRateEvent. The
 * start and later consent changes share _limitsDataSharing.
 */
#include "analytics/providers/singular_analytics_controller.h"

#include "core/settings/pelko_settings.h"
#include "core/util/debug.h"
#include "services/singular_sdk.h"

namespace Pelko {

using services::SingularSdk;

// Runs when the object activates, so the keys and the Facebook id must be filled in by then.
void SingularSDKObject::OnCreate() {
    SingularSdk::Get().Configure({SingularAPIKey, SingularAPISecret, facebookAppId});
    if (InitializeOnAwake)
        SingularSdk::Get().Start();
}

Task<bool> SingularAnalyticsController::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    Crashlytics::Debug::Log(Log::Format("Startup SingularAnalyticsController Init {}", Time::SinceStartup()));
    if (!TakeSettings(settings))
        co_return true;
    // In the editor the SDK stays untouched, and as _limitsDataSharing stays empty, later
    // SetConsent calls do nothing.
    if (Application::Device().platform == Platform::Editor)
        co_return true;

    const AnalyticsSettings& analytics = *settings->analyticsSettings;
    Object& sdkObject = Owner().AddChild("SingularSDKObject");
    // Deactivated before the component is added: otherwise OnCreate could configure the SDK with
    // empty keys and, with InitializeOnAwake still true, start it before it knows the consent.
    sdkObject.SetActive(false);
    auto& sdk = sdkObject.Add<SingularSDKObject>();
    // The controller starts the SDK itself, once the SDK's object is in place.
    sdk.InitializeOnAwake = false;
    sdk.SingularAPIKey = analytics.SingularAPIKey;
    sdk.SingularAPISecret = analytics.SingularAPISecret;
    Log::Console("PELKO:: SingularAnalyticsController Establecemos enableODMWithTimeoutInterval en 10");
    sdk.facebookAppId = analytics.FacebookAppIdAndroid;
    Log::Console("PELKO:: SingularAnalyticsController Establecemos facebookAppId Android = {}",
                 analytics.FacebookAppIdAndroid);
    // The consent goes in before the start, so that the SDK does not begin by sharing the data of
    // a user who refused.
    ApplyConsent(IsConsentRefused());
    SingularSdk::Get().SetCustomUserId(Application::Device().id);

    _initialized = false;
    sdkObject.SetActive(true);
    co_await StartAndWait();
    co_return _initialized;
}

Task<> SingularAnalyticsController::StartAndWait() {
    co_await NextFrame();
    SingularSdk::Get().Start();
    const Until initialized([] { return SingularSdk::Get().IsInitialized(); });
    // There is no time limit: Initialize stays suspended until the SDK reports itself initialised.
    co_await initialized;
    _initialized = true;
    Log::Info("PELKO:: Singular was initialized!!");
    Log::Console("PELKO:: Singular was initialized!!");
}

void SingularAnalyticsController::SetConsent() {
    // Before the start has told the SDK anything, the start reads the answer itself.
    const bool refused = IsConsentRefused();
    // Acts only on a change: after a start with a refusal, a consent makes refused false, which
    // differs from the stored true and is applied; a second consent is equal and skipped.
    if (_limitsDataSharing && *_limitsDataSharing != refused)
        ApplyConsent(refused);
}

void SingularAnalyticsController::ApplyConsent(bool refused) {
    SingularSdk::Get().LimitDataSharing(refused);
    if (!refused)
        SingularSdk::Get().TrackingOptIn();
    _limitsDataSharing = refused;
}

void SingularAnalyticsController::TrackEvent(std::string_view eventName, const std::optional<Dictionary>& eventParams) {
    // Without parameters the event goes out with an empty dictionary.
    SingularSdk::Get().Event(eventName, eventParams.value_or(Dictionary()));
}

void SingularAnalyticsController::TrackRateEvent(std::string_view eventName, const std::optional<Dictionary>&) {
    Log::Info("TrackRateEvent: {}", eventName);
    SingularSdk::Get().Event(eventName, {{"is_admon_revenue", false}});
}

void SingularAnalyticsController::TrackScreen(std::string_view screenName) {
    TrackEvent(Event::Show, Dictionary{{"screenName", screenName}});
}

void SingularAnalyticsController::TrackLevelProgression(int currentLevel) {
    TrackEvent(Event::LevelCompleted, Dictionary{{"currentLevel", currentLevel}});
}

void SingularAnalyticsController::TrackObtainedCoins(std::string_view origin, int coins) {
    TrackEvent(Event::CoinsAdded, Dictionary{{"origin", origin}, {"coins", coins}});
}

void SingularAnalyticsController::TrackRate(std::string_view origin) {
    TrackEvent(Event::Rated, Dictionary{{"origin", origin}});
}

void SingularAnalyticsController::TrackShowRatePopup(std::string_view) {
    TrackEvent("Rate_Popup", std::nullopt);
}

void SingularAnalyticsController::TrackCustomRateEvent(std::string_view eventName,
                                                       const std::optional<Dictionary>& eventParams) {
    TrackRateEvent(eventName, eventParams);
}

void SingularAnalyticsController::TrackInterstitial(int numAds) {
    // The count becomes part of the name: numAds 3 sends "Ads_Interstitial_3".
    TrackEvent(fmt::format("Ads_Interstitial_{}", numAds), std::nullopt);
}

void SingularAnalyticsController::TrackRewardedVideo(int numAds) {
    TrackEvent(fmt::format("Ads_Rewarded_{}", numAds), std::nullopt);
}

} // namespace Pelko
