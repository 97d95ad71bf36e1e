/*
 * Consent providers that show no form: a shared base stores the hub's callbacks, and each class
 * overrides the provider interface with constants, completed tasks or a NotImplemented exception.
 * Which of these a call meets differs from class to class, so code that works with one provider
 * may meet an exception with another. The task-returning bodies that throw are plain functions,
 * not coroutines, so the exception leaves the call itself and is not carried in a task.
 */
#pragma once

#include "consent/cmp_manager.h"
#include "engine/system/screen.h"

#include <string>

// Providers whose vendors' libraries this build lacks. They answer as fixed, so that a project may still name them.

namespace Pelko::CMP {

/// Keeps the hub's two callbacks, and never calls them.
class PlaceholderCMPManager : public CMPManager::IConsentManager {
public:
    void OnCmpReady(CMPManager::CmpReady callback) override { _cmpReadyCallback = std::move(callback); }
    void OnConsentChanged(CMPManager::ConsentChanged callback) override {
        _consentChangedCallback = std::move(callback);
    }

protected:
    CMPManager::CmpReady _cmpReadyCallback;
    CMPManager::ConsentChanged _consentChangedCallback;
};

// Initialize throws and nothing sets isReady, so this provider stays not ready; even so it answers
// that consent is required and grants it to a vendor named by text.
class CasCMPManager final : public PlaceholderCMPManager {
public:
    std::string logString = "Pelko CasCMPManager :: ";

    Task<bool> Initialize() override { throw NotImplemented(); }
    bool IsCMPReady() override { return isReady; }
    bool ShouldConsentBeCollected() override { return true; }
    bool IsConsentRequired() override { return true; }
    bool IsConsentEnabled() override { throw NotImplemented(); }
    // An override of one overload hides the base's others of the same name; the using-declaration
    // below brings them back for callers that hold this concrete type.
    bool IsConsentEnabledForVendor(std::string_view) override { return true; }
    using IConsentManager::IsConsentEnabledForVendor;
    void SetUserDisagreeToAll() override;
    Task<> ShowConsentBanner() override { throw NotImplemented(); }
    Task<> TryShowConsentBanner() override { return Task<>::Completed(); }
    // The callback is dropped without being called, so a caller must not wait for it.
    void UserShowConsentPopup(CMPManager::CMPCallback) {}

private:
    bool isReady = false;
};

// Reports that it is not ready and that consent is neither required nor to be collected. The
// enabled and disabled answers for a vendor agree with each other, false and true, whatever the
// id.
class DidomiManager final : public PlaceholderCMPManager {
public:
    Task<bool> Initialize() override;
    bool IsCMPReady() override { return false; }
    bool ShouldConsentBeCollected() override { return false; }
    bool IsConsentRequired() override { return false; }
    bool IsConsentEnabled() override { throw NotImplemented(); }
    bool IsConsentEnabledForVendor(std::string_view vendorID) override;
    using IConsentManager::IsConsentEnabledForVendor;
    bool IsConsentDisabledForVendor(std::string_view vendorID) override;
    bool LimitDataSharingForVendor(std::string_view vendorID) override;
    void SetUserDisagreeToAll() override {}
    Task<> ShowConsentBanner() override { throw NotImplemented(); }
    Task<> TryShowConsentBanner() override { return Task<>::Completed(); }

    /// Turns a landscape screen to portrait for the notice.
    void UserShowConsentPopup(CMPManager::CMPCallback callback);
    void OnHideCMPNotice(const Referent* sender, const Dictionary& args);

private:
    void CheckOrientation();
    void ShowNoticeLater();
    void ShowNotice() {}

    // Written anew at each popup request; portrait is only the value before the first.
    ScreenOrientation OriginalOrientation = ScreenOrientation::Portrait;
    // Set when a popup request has turned the screen; ShowNoticeLater schedules nothing while it
    // is false.
    bool CambiadaOrientacionScreen = false;
    CMPManager::CMPCallback _cmpCallback;
};

// Unlike the two above it claims to be ready, although Initialize yields false. It requires
// consent yet denies it to a vendor named by text, and both banner calls complete at once with
// nothing shown.
class YodoCMPManager final : public PlaceholderCMPManager {
public:
    Task<bool> Initialize() override;
    bool IsCMPReady() override { return true; }
    bool ShouldConsentBeCollected() override { return true; }
    bool IsConsentRequired() override { return true; }
    bool IsConsentEnabled() override { throw NotImplemented(); }
    bool IsConsentEnabledForVendor(std::string_view) override { return false; }
    using IConsentManager::IsConsentEnabledForVendor;
    void SetUserDisagreeToAll() override;
    Task<> ShowConsentBanner() override { return Task<>::Completed(); }
    Task<> TryShowConsentBanner() override { return Task<>::Completed(); }
};

/// Selected by nothing.
class YodoCMPManagerAlt final : public PlaceholderCMPManager {
public:
    // Every override in this class throws; only the two callback setters inherited from the base
    // still work.
    Task<bool> Initialize() override { throw NotImplemented(); }
    bool IsCMPReady() override { throw NotImplemented(); }
    bool ShouldConsentBeCollected() override { throw NotImplemented(); }
    bool IsConsentRequired() override { throw NotImplemented(); }
    bool IsConsentEnabled() override { throw NotImplemented(); }
    bool IsConsentEnabledForVendor(std::string_view) override { throw NotImplemented(); }
    using IConsentManager::IsConsentEnabledForVendor;
    void SetUserDisagreeToAll() override { throw NotImplemented(); }
    Task<> ShowConsentBanner() override { throw NotImplemented(); }
    Task<> TryShowConsentBanner() override { throw NotImplemented(); }
};

} // namespace Pelko::CMP
