#pragma once

#include "consent/cmp_manager.h"
#include "services/consent_platform.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace Pelko::CMP {

/// The complete consent provider, over the consent platform. It answers vendor questions from the IAB TCF v2
/// strings that the platform stores: texts of '0' and '1' in which position n, counting from 1, stands for purpose
/// or vendor n.
class GoogleCMPManager final : public CMPManager::IConsentManager {
public:
    static constexpr std::string_view IABTCF_PurposeConsents = "IABTCF_PurposeConsents";
    static constexpr std::string_view IABTCF_PurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";
    static constexpr std::string_view IABTCF_VendorConsents = "IABTCF_VendorConsents";
    static constexpr std::string_view IABTCF_VendorLegitimateInterests = "IABTCF_VendorLegitimateInterests";
    static constexpr std::string_view IABTCF_PublisherConsent = "IABTCF_PublisherConsent";
    static constexpr std::string_view IABTCF_PublisherLegitimateInterests = "IABTCF_PublisherLegitimateInterests";
    static constexpr int IABTCF_GOOGLE_VENDOR_ID = 755;

    /// Updates the consent information; true when that counted as a success.
    Task<bool> Initialize() override;
    bool IsCMPReady() override { return _isReady; }
    bool ShouldConsentBeCollected() override;
    bool IsConsentRequired() override;
    bool IsConsentEnabled() override;
    /// Not implemented: nothing asks by a text id.
    bool IsConsentEnabledForVendor(std::string_view vendorID) override;
    /// Purposes 1, 3 and 4 consented, and purpose 7 consented or of legitimate interest, each for the vendor too.
    bool IsConsentEnabledForVendor(int vendorId) override;
    using IConsentManager::IsConsentEnabledForVendor;

    /// The privacy-options form. A request that comes while a form is in hand joins it, and ends with it.
    Task<> ShowConsentBanner() override;
    /// The consent form, when the user must still answer. It waits for a form in hand to end.
    Task<> TryShowConsentBanner() override;
    void OnCmpReady(CMPManager::CmpReady callback) override { _cmpReadyCallback = std::move(callback); }
    void OnConsentChanged(CMPManager::ConsentChanged callback) override {
        _consentChangedCallback = std::move(callback);
    }

    bool HasPublisherConsent(int purposeId) const;
    bool HasPublisherLegitimateInterest(int purposeId) const;
    static bool IsBitSet(int nonZeroBasedBitIndex, std::string_view bitString);

private:
    using FormError = std::optional<services::ConsentPlatform::FormError>;
    using Handler = void (GoogleCMPManager::*)(FormError);

    /// Where the platform's answers wait for the main thread. It outlives the provider for as long as the platform
    /// holds an answer, which then goes nowhere.
    class Mailbox {
    public:
        void Post(std::function<void()> answer);
        std::vector<std::function<void()>> TakeAll();

    private:
        std::mutex _mutex;
        std::vector<std::function<void()>> _answers;
    };

    /// The platform may call back on its own thread; the handler runs at the provider's next update.
    services::ConsentPlatform::Completion OnMainThread(Handler handler);
    void OnUpdate() override;
    /// The form that is showing or about to; no task when there is none.
    Task<bool> FormInHand() const;
    Task<> AwaitFormInHand() const;

    void OnConsentInfoUpdated(FormError error);
    void OnConsentFormDismissed(FormError error);
    void OnReviewInfoUpdated(FormError error);
    void OnPrivacyOptionsDismissed(FormError error);
    void CompleteForm(bool succeeded);
    void ReportConsentChange(bool byUser);

    /// Consent for the purpose; given a vendor, for that vendor as well, which only an id above 0 can have.
    static bool HasConsentFor(int purposeId, std::optional<int> vendorId, std::string_view purposeKey,
                              std::string_view vendorKey);

    bool _isReady = false;
    CMPManager::CmpReady _cmpReadyCallback;
    CMPManager::ConsentChanged _consentChangedCallback;
    CompletionSource<bool> _initializationTcs;
    std::optional<CompletionSource<bool>> _showConsentTcs;
    std::shared_ptr<Mailbox> _mailbox = std::make_shared<Mailbox>();
};

} // namespace Pelko::CMP
