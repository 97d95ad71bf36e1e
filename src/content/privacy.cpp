/*
 * Joins the consent provider, analytics and the Privacy button through event channels that are
 * looked up by name. RegisterPrivacy adds the three channels and registers the modules; a module's
 * builder hands its component the channels it uses. The consent module and analytics share the
 * changed channel, and the button and the consent module share the one that asks for the banner,
 * so neither side holds a reference to the other. The channels have to be added before a builder
 * or ConsentButton looks them up.
 */
#include "analytics/analytic_behaviour.h"
#include "analytics/analytics_manager.h"
#include "analytics/providers/facebook_analytics_controller.h"
#include "consent/cmp_manager.h"
#include "consent/consent_banner_button.h"
#include "content/content.h"
#include "content/widgets.h"

namespace content {
namespace {

constexpr std::string_view consentChangedChannel = "ConsentChangedEvent", consentReadyChannel = "ConsentReadyEvent",
                           showConsentBannerChannel = "UserShowConsentBannerEvent";

Ref<GenericEventChannelSO> Channel(std::string_view name) {
    return Resources::Load<GenericEventChannelSO>(name);
}

void AddChannel(std::string_view name, std::string description) {
    Resources::Add<GenericEventChannelSO>(name).m_Description = std::move(description);
}

void BuildConsentModule(Object& root) {
    auto& consent = root.Add<CMP::CMPManager>();
    consent.UserShowConsentBannerEvent = Channel(showConsentBannerChannel);
    consent.ConsentReadyEvent = Channel(consentReadyChannel);
    consent.ConsentChangedEvent = Channel(consentChangedChannel);
}

void BuildAnalyticsModule(Object& root) {
    root.Add<AnalyticsManager>()._consentChangedEvent = Channel(consentChangedChannel);
}

} // namespace

void RegisterPrivacy() {
    AddChannel(consentChangedChannel, "The user's consent has changed: ads and analytics apply it again.");
    AddChannel(consentReadyChannel, "The consent provider is ready.");
    AddChannel(showConsentBannerChannel, "The user asks to see the consent options again.");
    // Only the function is handed over here; its channels are looked up when it runs.
    Template::Register("CMPManager", BuildConsentModule);
    RegisterModule<FacebookSDKManager>("FacebookSDKManager");
    Template::Register("AnalyticsManager", BuildAnalyticsModule);
}

Object& ConsentButton(Object& tray) {
    Object& button = TrayButton(tray, "ConsentButton", "shield", "Privacy");
    auto& consent = button.Add<ConsentBannerButton>();
    consent.showConsentBannerEvent = Channel(showConsentBannerChannel);
    button.Get<Button>()->clicked.Add(Bind(consent, &ConsentBannerButton::ShowConsentBanner));
    return button;
}

void TagScreen(Object& scene, std::string screenName) {
    // The component is added first and named after, so the name is not yet set while Add runs.
    scene.AddChild("ScreenTag").Add<AnalyticBehaviour>().screenName = std::move(screenName);
}

} // namespace content
