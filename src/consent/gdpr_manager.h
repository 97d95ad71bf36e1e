#pragma once

#include "core/singleton.h"

#include <string>
#include <string_view>

namespace Pelko {

/// The older consent path, over the consent-dialog package: the terms of service, then a consent dialog with a
/// switch for personalised ads. Nothing calls it now that the consent module asks through its provider.
class GDPRManager final : public Component, public Singleton<GDPRManager> {
public:
    using GDPRDialogClosedDelegate = Callback<void()>;

    /// The package's consent identifiers.
    static constexpr std::string_view ADS_CONSENT = "Publicidad";
    static constexpr std::string_view ANALYTICS_CONSENT = "Analiticas";

    /// The maker's legal pages, and the other privacy policies that the consent dialog links to.
    static constexpr std::string_view makerWebAddress = "https://www.pelko.example";
    static constexpr std::string_view engineMakerAnalytics = "Engine Analytics";
    static constexpr std::string_view privacyPolicies[] = {"https://policies.google.com/privacy",
                                                           "https://engine.example/legal/privacy-policy",
                                                           "https://www.pelko.example/privacy"};

    GDPRDialogClosedDelegate ShowGDPRConsentCallback;

    /// The page for this app, as "/GDPR/terms_conditions.php?appName=" and the escaped product name.
    static std::string TermsOfServiceLink();
    static std::string PrivacyPolicyLink();

    bool IsGDPRApplicable() const;
    bool IsTermsOfServiceAccepted() const;
    bool IsAdsConsent() const;
    bool IsAnalyticsConsent() const;

    /// Calls back at once where consent law does not apply or both consents are answered; otherwise asks.
    void TryShowGDPRConsent(GDPRDialogClosedDelegate resultCallback);
    /// The terms dialog. Closing it stores both consents: No where the law applies and the terms were refused.
    void ShowGDPRConsent(GDPRDialogClosedDelegate resultCallback);
    void ShowGdprSeleccionar();

private:
    void OnCreate() override { ClaimInstance(); }
    void OnDestroy() override { StopRoutines(); }
    void OnTermsClosed();
    Task<> ChooseConsents();
};

/// Where the app-tracking permission is asked on iOS. On Android it is only a singleton.
class TransparencyManager final : public Component, public Singleton<TransparencyManager> {
public:
    std::string authorizedStatus = "Authorized";
    std::string notAuthorizedStatus = "Not authorized";

private:
    void OnCreate() override { ClaimInstance(); }
    void OnDestroy() override { StopRoutines(); }
};

} // namespace Pelko
