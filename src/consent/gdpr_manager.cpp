/*
 * Asks for consent through the dialog package and keeps the answers there, not in this class. One
 * path shows the terms of service and derives both consents from the result; the other shows a
 * dialog in which the user sets the ads consent directly. The first path keeps its callback in
 * `ShowGDPRConsentCallback` until the dialog closes, so a later request replaces an earlier one's
 * callback.
 */
#include "consent/gdpr_manager.h"

#include "engine/system/url.h"
#include "services/consent_dialogs.h"

namespace Pelko {

using services::ConsentDialogs;
using State = ConsentDialogs::ConsentState;

namespace {

ConsentDialogs& Package() {
    return ConsentDialogs::Get();
}

// The page text must end in its query parameter, since the escaped product name is appended
// directly after it.
std::string PageFor(std::string_view page) {
    return fmt::format("{}{}{}", GDPRManager::makerWebAddress, page, Url::Escape(Application::Facts().productName));
}

} // namespace

std::string GDPRManager::TermsOfServiceLink() {
    return PageFor("/GDPR/terms_conditions.php?appName=");
}

std::string GDPRManager::PrivacyPolicyLink() {
    return PageFor("/GDPR/private_policy.php?appName=");
}

bool GDPRManager::IsGDPRApplicable() const {
    return Package().IsGDPRApplicable();
}

bool GDPRManager::IsTermsOfServiceAccepted() const {
    // A state of Unknown counts as not accepted, and the two consent checks below treat it the
    // same way.
    return Package().GetTermsOfServiceState() == State::Yes;
}

bool GDPRManager::IsAdsConsent() const {
    return Package().GetConsentState(ADS_CONSENT) == State::Yes;
}

bool GDPRManager::IsAnalyticsConsent() const {
    return Package().GetConsentState(ANALYTICS_CONSENT) == State::Yes;
}

void GDPRManager::TryShowGDPRConsent(GDPRDialogClosedDelegate resultCallback) {
    const State analytics = Package().GetConsentState(ANALYTICS_CONSENT);
    const State ads = Package().GetConsentState(ADS_CONSENT);
    // Both answers are needed to skip the dialog: with ads at Yes and analytics still Unknown, the
    // user is asked again.
    if (!IsGDPRApplicable() || (analytics != State::Unknown && ads != State::Unknown)) {
        ShowGDPRConsentCallback = std::move(resultCallback);
        ShowGDPRConsentCallback();
        return;
    }
    ShowGDPRConsent(std::move(resultCallback));
}

void GDPRManager::ShowGDPRConsent(GDPRDialogClosedDelegate resultCallback) {
    ShowGDPRConsentCallback = std::move(resultCallback);
    // The dialog may outlive this component, so the closing handler checks `self` before it uses
    // it.
    Package().Show(ConsentDialogs::TermsOfServiceDialog{TermsOfServiceLink(), PrivacyPolicyLink()}, [self = Ref(this)] {
        if (self)
            self->OnTermsClosed();
    });
}

void GDPRManager::OnTermsClosed() {
    // Where the law applies, accepted terms give Yes and anything else gives No. Where it does not
    // apply, the result is Yes whatever the terms state is.
    const State state = IsGDPRApplicable() && !IsTermsOfServiceAccepted() ? State::No : State::Yes;
    // Both consents are stored before the callback runs, so the callback can already read the new
    // answers. Earlier separate choices are overwritten by the shared state.
    Package().SetConsentState(ADS_CONSENT, state);
    Package().SetConsentState(ANALYTICS_CONSENT, state);
    if (ShowGDPRConsentCallback)
        ShowGDPRConsentCallback();
}

void GDPRManager::ShowGdprSeleccionar() {
    // Started as a routine of this component, so `OnDestroy` stops it if the dialog is still open.
    if (IsGDPRApplicable())
        StartRoutine(ChooseConsents());
}

Task<> GDPRManager::ChooseConsents() {
    // The dialog lives in the coroutine's frame, so it stays valid across the wait below.
    ConsentDialogs::ConsentDialog dialog;
    // The toggle carries the same identifier that `IsAdsConsent` reads, which is how the user's
    // choice reaches that check.
    dialog.sections.emplace_back(ConsentDialogs::ToggleSection{
        std::string(ADS_CONSENT), "Ads Personalization",
        "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, but they "
        "will no longer be tailored toward you.",
        true});
    dialog.sections.emplace_back(ConsentDialogs::ButtonSection{
        [] { Log::Info("GDPRManager: Open Analytics Dashboard"); }, std::string(engineMakerAnalytics),
        "The collected data allows us to optimize the gameplay and update the game with new enjoyable content. You "
        "can see your collected data or change your settings from the dashboard.",
        "Open Analytics Dashboard"});
    dialog.privacyPolicyLinks.assign(std::begin(privacyPolicies), std::end(privacyPolicies));
    co_await Package().ShowAndWait(dialog);
    // The choice is stored by the package, which is all that this path asks of it.
    Package().GetConsentState(ADS_CONSENT);
}

} // namespace Pelko
