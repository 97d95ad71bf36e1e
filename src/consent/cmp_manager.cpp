/*
 * Runs the consent module: it picks one provider from the settings, starts it and shows its form
 * if an answer is still due. Later questions about consent are passed to that provider, with fixed
 * answers while there is none. Provider callbacks come back through `RaiseOnMainThread`, which
 * moves them to the main thread and raises the matching event channel. In the other direction, a
 * raise on `UserShowConsentBannerEvent` reopens the consent options, but only between `OnEnable`
 * and `OnDisable`.
 */
#include "consent/cmp_manager.h"

#include "consent/providers/google_cmp_manager.h"
#include "consent/providers/placeholder_cmp_managers.h"
#include "core/settings/pelko_settings.h"
#include "core/threading/dispatcher.h"

namespace Pelko::CMP {
namespace {

// Reuses a provider component that already sits on the object, with whatever it was configured
// with, and adds one only when it is absent.
template <class Provider> Ref<CMPManager::IConsentManager> FindOrAdd(Object& object) {
    return &object.GetOrAdd<Provider>();
}

} // namespace

// A provider that does not override this only logs the warning, and its consent stays as it was.
void CMPManager::IConsentManager::SetUserDisagreeToAll() {
    Log::Warning("CMPManager :: No implementado en este provider");
}

void CMPManager::OnCreate() {
    if (Instance() && Instance().Get() != this)
        Log::Error(
            "Pelko.CMPManager: Singleton instance already exists. Localizar y borrar el duplicado en el Editor.");
    ClaimInstance();
}

void CMPManager::OnEnable() {
    if (UserShowConsentBannerEvent)
        UserShowConsentBannerEvent->Register(Bind(this, &CMPManager::OnUserShowConsentBanner));
}

void CMPManager::OnDisable() {
    // Must name the same object and method as the registration in `OnEnable`, or the handler would
    // stay on the channel.
    if (UserShowConsentBannerEvent)
        UserShowConsentBannerEvent->Unregister(Bind(this, &CMPManager::OnUserShowConsentBanner));
}

Task<bool> CMPManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    // A second call keeps the first provider, even if the new settings select another, and answers
    // with its present readiness. The callbacks are not registered again.
    if (_provider) {
        Log::Warning("Pelko.CMPManager: ya existe un proveedor de CMP. No se puede inicializar dos veces.");
        co_return _provider->IsCMPReady();
    }
    _provider = ProvideFor(settings->CMP_Provider);
    if (!_provider) {
        Log::Warning("Pelko.CMPManager: No se ha seleccionado ningún proveedor de CMP en PelkoSettings. Se asume que "
                     "no es necesario el consentimiento.");
        // Having no provider counts as a successful start, so the module does not fail in a build
        // that needs no consent.
        co_return true;
    }
    // Both callbacks are in place before the provider starts, because the start and the first form
    // can already report a change.
    _provider->OnCmpReady(Bind(this, &CMPManager::OnCmpReady));
    _provider->OnConsentChanged(Bind(this, &CMPManager::OnConsentChanged));

    const bool started = co_await _provider->Initialize();
    // The form is awaited, so the module's start lasts until the user has answered. A provider
    // that failed to start is not asked whether consent is due.
    if (started && _provider->ShouldConsentBeCollected())
        co_await _provider->TryShowConsentBanner();
    if (started)
        Log::Info("PELKO :: CMPManager Init completed");
    else
        Log::Info("PELKO :: CMPManager Init failed");
    // Tells whether the provider started, not what the user chose.
    co_return started;
}

Ref<CMPManager::IConsentManager> CMPManager::ProvideFor(CMPProvider selection) {
    switch (selection) {
    case CMPProvider::GoogleUMP: Log::Info("CMP Provider: Google"); return FindOrAdd<GoogleCMPManager>(Owner());
    case CMPProvider::Didomi: Log::Info("CMP Provider: Didomi"); return FindOrAdd<DidomiManager>(Owner());
    case CMPProvider::Yodo1: Log::Info("CMP Provider: Yodo1"); return FindOrAdd<YodoCMPManager>(Owner());
    case CMPProvider::Cas: Log::Info("CMP Provider: Cas"); return FindOrAdd<CasCMPManager>(Owner());
    default: Log::Info("CMP Provider: NULL"); return nullptr;
    }
}

bool CMPManager::IsCMPReady() {
    return _provider && _provider->IsCMPReady();
}

bool CMPManager::ShouldConsentBeCollected() {
    return _provider && _provider->ShouldConsentBeCollected();
}

bool CMPManager::IsConsentRequired() {
    return _provider && _provider->IsConsentRequired();
}

bool CMPManager::IsConsentEnabledForVendor(std::string_view vendorID) {
    // With no provider every vendor counts as enabled, and `IsConsentDisabledForVendor` answers
    // false to match. The two defaults have to stay opposite.
    return !_provider || _provider->IsConsentEnabledForVendor(vendorID);
}

bool CMPManager::IsConsentEnabledForVendor(int vendorID) {
    return !_provider || _provider->IsConsentEnabledForVendor(vendorID);
}

bool CMPManager::IsConsentDisabledForVendor(std::string_view vendorID) {
    return _provider && _provider->IsConsentDisabledForVendor(vendorID);
}

Task<> CMPManager::OnCmpReady(std::optional<Dictionary> data) {
    return RaiseOnMainThread(&CMPManager::ConsentReadyEvent, "OnCmpReady", std::move(data));
}

Task<> CMPManager::OnConsentChanged(std::optional<Dictionary> data) {
    return RaiseOnMainThread(&CMPManager::ConsentChangedEvent, "OnConsentChanged", std::move(data));
}

Task<> CMPManager::RaiseOnMainThread(Channel channel, std::string_view callback, std::optional<Dictionary> data) {
    if (!Application::IsMainThread()) {
        // The handed-over call enters this method again, now on the main thread, and goes past
        // this branch. `self` is tested because the manager may be gone by then. `callback` is
        // only a view, so callers must pass text that outlives the call, as the literals above do.
        Dispatcher::InvokeAsync([self = Ref(this), channel, callback, data] {
            if (self)
                self->RaiseOnMainThread(channel, callback, data);
        });
        // The caller gets a finished task although the event has not been raised yet, so awaiting
        // it from another thread does not wait for the listeners.
        return Task<>::Completed();
    }
    Log::Info("PELKO :: CMPManager {}", callback);
    const Ref<GenericEventChannelSO>& raised = this->*channel;
    return raised ? raised->RaiseEvent(EventData(std::move(data))) : Task<>::Completed();
}

Task<> CMPManager::OnUserShowConsentBanner(std::optional<EventData>) {
    if (!_provider)
        co_return;
    co_await _provider->ShowConsentBanner();
    Log::Info("PELKO :: CMPManager OnUserShowConsentBanner ended");
}

} // namespace Pelko::CMP
