/*
 * Supplies what analytics controllers share: registration with the hub, the check against the
 * settings' list, consent queries and defaults for the typed tracking calls. Those defaults,
 * except TrackAdView4LTV, end in the virtual TrackEvent, so overriding that one method is enough
 * to receive them. TakeSettings has to come before Order(), which reads the settings it stores.
 */
#include "analytics/analytics_controller.h"

#include "analytics/analytics_manager.h"
#include "consent/cmp_manager.h"
#include "consent/providers/google_cmp_manager.h"
#include "core/settings/pelko_settings.h"

#include <algorithm>

namespace Pelko {

// The hub is looked up on the same object; without one the controller is simply not registered.
void BaseAnalyticsController::OnCreate() {
    if (const Ref<AnalyticsManager> hub = Owner().Get<AnalyticsManager>())
        hub->RegisterAnalyticsController(this);
}

int BaseAnalyticsController::Order() const {
    const std::vector<AnalyticsProviders>& listed = _settings->analyticsProviders;
    const auto found = std::ranges::find(listed, provider());
    return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

// The settings are stored first because Order() reads them. Place 0 is a valid position, hence the
// test for 0 or more.
bool BaseAnalyticsController::TakeSettings(Ref<PelkoSettings> settings) {
    _settings = settings;
    if (Order() >= 0)
        return true;
    Owner().SetActive(false);
    return false;
}

bool BaseAnalyticsController::HasVendorConsent() {
    const Ref<CMP::CMPManager>& consentModule = CMP::CMPManager::Instance();
    return consentModule && consentModule->IsConsentEnabledForVendor(CMP::GoogleCMPManager::IABTCF_GOOGLE_VENDOR_ID);
}

// Not the opposite of HasVendorConsent: without a consent module both answer false.
bool BaseAnalyticsController::IsConsentRefused() {
    const Ref<CMP::CMPManager>& consentModule = CMP::CMPManager::Instance();
    return consentModule && consentModule->IsConsentRequired() && !HasVendorConsent();
}

// The replacement runs over the joined text, so blanks in the name change too: "Login" and "My
// Net" give "Login_My_Net".
std::string BaseAnalyticsController::Named(std::string_view name, std::string_view detail) {
    std::string named = fmt::format("{}_{}", name, detail);
    std::ranges::replace(named, ' ', '_');
    return named;
}

// The built name is a temporary that lives until TrackEvent returns; an override that needs it
// longer must copy it.
void BaseAnalyticsController::TrackScreen(std::string_view screenName) {
    TrackEvent(Named(Event::Show, screenName), std::nullopt);
}

void BaseAnalyticsController::TrackLogin(std::string_view socialNetwork) {
    TrackEvent(Named(Event::Login, socialNetwork), std::nullopt);
}

// The amount is dropped; only the network's name reaches the event.
void BaseAnalyticsController::TrackInvite(int, std::string_view socialNetwork) {
    TrackEvent(Named(Event::Invite, socialNetwork), std::nullopt);
}

void BaseAnalyticsController::TrackShare(std::string_view socialNetwork) {
    TrackEvent(Named(Event::Share, socialNetwork), std::nullopt);
}

// The level is not passed on, so each level reports the same event. A controller that needs the
// number must override this.
void BaseAnalyticsController::TrackLevelProgression(int) {
    TrackEvent(Event::LevelCompleted, std::nullopt);
}

void BaseAnalyticsController::TrackMovesAdded() {
    TrackEvent(Event::AddMoves, std::nullopt);
}

void BaseAnalyticsController::TrackObtainedCoins(std::string_view, int) {
    TrackEvent(Event::CoinsAdded, std::nullopt);
}

void BaseAnalyticsController::TrackRate(std::string_view) {
    TrackEvent(Event::Rated, std::nullopt);
}

void BaseAnalyticsController::TrackShowRatePopup(std::string_view) {
    TrackEvent(Event::RateShown, std::nullopt);
}

// Passes name and parameters through unchanged, where the other typed calls send no parameters.
void BaseAnalyticsController::TrackCustomRateEvent(std::string_view eventName,
                                                   const std::optional<Dictionary>& eventParams) {
    TrackEvent(eventName, eventParams);
}

// The count becomes part of the name: 3 gives "Interstitial_3", a separate event for each count.
void BaseAnalyticsController::TrackInterstitial(int numAds) {
    TrackEvent(fmt::format("{}_{}", Event::Interstitial, numAds), std::nullopt);
}

void BaseAnalyticsController::TrackRewardedVideo(int numAds) {
    TrackEvent(fmt::format("{}_{}", Event::VideoReward, numAds), std::nullopt);
}

// The fallback at the end of the typed calls; the log names the object, not the event that was
// dropped.
void BaseAnalyticsController::TrackEvent(std::string_view, const std::optional<Dictionary>&) {
    Log::Info("[Pelko] TrackEvent not implemented in {}", Owner().name);
}

void BaseAnalyticsController::TrackAdView4LTV(std::string_view, std::string_view, std::string_view, std::string_view) {
    Log::Info("[Pelko] TrackAdView4LTV not implemented in {}", Owner().name);
}

} // namespace Pelko
