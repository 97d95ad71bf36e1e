/*
 * Fixed answers for consent providers whose libraries are absent: starting one logs a warning and
 * completes with false, and vendor questions get constant results. The Didomi vendor answers first
 * ask the hub, not their own provider, whether it is ready; for two of the three that decides only
 * the log text. A popup request records the screen's orientation, turns a landscape screen to
 * portrait, and schedules the notice only when such a turn was made.
 */
#include "consent/providers/placeholder_cmp_managers.h"

#include "engine/system/screen.h"

namespace Pelko::CMP {
namespace {

// The null test comes first, so a question asked before the hub exists counts as not ready.
bool IsHubReady() {
    return CMPManager::Instance() && CMPManager::Instance()->IsCMPReady();
}

} // namespace

void CasCMPManager::SetUserDisagreeToAll() {
    Log::Info("{}SetUserDisagreeToAll", logString);
}

Task<bool> DidomiManager::Initialize() {
    Log::Warning("Pelko.CMP.DidomiCMPManager: Didomi SDK no instalado. No se puede usar este CMP.");
    return Task<bool>::Completed(false);
}

bool DidomiManager::IsConsentEnabledForVendor(std::string_view) {
    if (IsHubReady())
        Log::Info("PelkoManager: IsConsentEnabledForVendor CMP not implemented for this provider");
    else
        Log::Info("PelkoManager: IsConsentEnabledForVendor CMP not ready yet");
    return false;
}

bool DidomiManager::IsConsentDisabledForVendor(std::string_view vendorID) {
    if (IsHubReady())
        Log::Info("PelkoManager: IsConsentDisabledForVendor {} :: True", vendorID);
    else
        Log::Info("PelkoManager: IsConsentDisabledForVendor CMP not ready yet");
    return true;
}

bool DidomiManager::LimitDataSharingForVendor(std::string_view vendorID) {
    // The one answer that depends on the hub: true, to limit sharing, until it is ready, and false
    // from then on.
    if (!IsHubReady()) {
        Log::Info("PelkoManager: LimitDataSharingForVendor CMP not ready yet");
        return true;
    }
    Log::Info("PelkoManager: LimitDataSharingForVendor {} :: False", vendorID);
    return false;
}

void DidomiManager::UserShowConsentPopup(CMPManager::CMPCallback) {
    CheckOrientation();
    ShowNoticeLater();
}

void DidomiManager::CheckOrientation() {
    // Read before the turn below, or it would record portrait for a screen that came in landscape.
    OriginalOrientation = Screen::Orientation();
    Log::Info("PELKO: ORIENTATION FOR DIDOMI:: Compruebo si hay que cambiar de Orientacion porque es Landscape");
    if (Screen::IsLandscape()) {
        Log::Info("PELKO: ORIENTATION FOR DIDOMI:: Cambio la Orientacion");
        CambiadaOrientacionScreen = true;
        Screen::SetOrientation(ScreenOrientation::Portrait);
    }
}

void DidomiManager::ShowNoticeLater() {
    // Half a second lies between the turn and the notice.
    if (CambiadaOrientacionScreen)
        After(0.5f, Bind(this, &DidomiManager::ShowNotice));
}

void DidomiManager::OnHideCMPNotice(const Referent*, const Dictionary&) {
    Log::Info("PELKO: LogManager >> CMP Hide Notice Completed");
    if (_cmpCallback)
        _cmpCallback(true);
    _cmpCallback = nullptr;
}

Task<bool> YodoCMPManager::Initialize() {
    Log::Warning("Pelko.CMP.YodoCMPManager: Yodo SDK no instalado. No se puede usar este CMP.");
    return Task<bool>::Completed(false);
}

void YodoCMPManager::SetUserDisagreeToAll() {
    Log::Warning("Yodo1CMPManager :: Yodo1 no tiene método para DisagreeToall");
}

} // namespace Pelko::CMP
