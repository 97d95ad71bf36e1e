#pragma once

#include "core/messaging/event_channel.h"
#include "core/restricted_behaviour.h"
#include "core/settings/providers.h"
#include "core/singleton.h"

#include <optional>
#include <string_view>

namespace Pelko::CMP {

/// The consent module. It starts the one consent provider that the settings select, shows the consent form when the
/// user must still answer, and then answers the ad and analytics modules' questions about consent. Consent changes
/// go out on `ConsentChangedEvent`, always on the main thread.
class CMPManager final : public RestrictedBehaviour, public Singleton<CMPManager> {
public:
    using CmpReady = Callback<Task<>(std::optional<Dictionary>)>;
    using ConsentChanged = Callback<Task<>(std::optional<Dictionary>)>;
    using CMPCallback = Callback<void(bool)>;

    /// A consent provider: a component that the hub adds to its own object. The operations with a body answer as a
    /// provider does that has nothing better to say.
    class IConsentManager : public Component {
    public:
        virtual Task<bool> Initialize() = 0;
        virtual bool IsCMPReady() = 0;
        virtual bool ShouldConsentBeCollected() = 0;
        virtual bool IsConsentRequired() = 0;
        virtual bool IsConsentEnabled() = 0;
        virtual bool IsConsentEnabledForVendor(std::string_view /*vendorID*/) { return false; }
        virtual bool IsConsentEnabledForVendor(int /*vendorID*/) { return false; }
        virtual bool IsConsentDisabledForVendor(std::string_view /*vendorID*/) { return true; }
        virtual bool LimitDataSharingForVendor(std::string_view /*vendorID*/) { return false; }
        virtual void SetUserDisagreeToAll();
        /// Reopens the consent options at the user's request.
        virtual Task<> ShowConsentBanner() = 0;
        /// Shows the consent form only when the user must still answer.
        virtual Task<> TryShowConsentBanner() = 0;
        virtual void OnCmpReady(CmpReady callback) = 0;
        virtual void OnConsentChanged(ConsentChanged callback) = 0;
    };

    /// Heard: a raise asks to show the consent options again.
    Ref<GenericEventChannelSO> UserShowConsentBannerEvent;
    Ref<GenericEventChannelSO> ConsentReadyEvent;
    Ref<GenericEventChannelSO> ConsentChangedEvent;

    // Without a provider the user needs no consent, and these answer so.
    bool IsCMPReady();
    bool ShouldConsentBeCollected();
    bool IsConsentRequired();
    bool IsConsentEnabledForVendor(std::string_view vendorID);
    bool IsConsentEnabledForVendor(int vendorID);
    bool IsConsentDisabledForVendor(std::string_view vendorID);

    /// The provider's two callbacks. From another thread they are handed to the main thread, and answer at once.
    Task<> OnCmpReady(std::optional<Dictionary> data);
    Task<> OnConsentChanged(std::optional<Dictionary> data);

    Task<> OnUserShowConsentBanner(std::optional<EventData> data);

    const Ref<IConsentManager>& Provider() const { return _provider; }

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The selected provider on this object, added when it is not there yet; empty for none.
    Ref<IConsentManager> ProvideFor(CMPProvider selection);
    /// Raises one of the module's channels on the main thread, and logs the provider's callback that asked for it.
    /// From another thread it is handed to the main thread, and answers at once.
    using Channel = Ref<GenericEventChannelSO> CMPManager::*;
    Task<> RaiseOnMainThread(Channel channel, std::string_view callback, std::optional<Dictionary> data);

    Ref<IConsentManager> _provider;
    Ref<PelkoSettings> _settings;
};

} // namespace Pelko::CMP
