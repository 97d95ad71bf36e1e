/*
 * Ties a button to the consent module, shown only where consent is required.
 */
#include "consent/consent_banner_button.h"

#include "consent/cmp_manager.h"

namespace Pelko {

void ConsentBannerButton::OnCreate() {
    const Ref<CMP::CMPManager>& consent = CMP::CMPManager::Instance();
    // Stays hidden without a module or provider, so the provider must exist first.
    Owner().SetActive(consent && consent->IsConsentRequired());
}

void ConsentBannerButton::ShowConsentBanner() {
    if (showConsentBannerEvent)
        showConsentBannerEvent->RaiseEvent();
}

} // namespace Pelko
