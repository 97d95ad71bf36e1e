#include "ads/advertisement_manager.h"
#include "content/content.h"

namespace content {

void RegisterAds() {
    Template::Register("Advertisement", [](Object& root) {
        // The channel on which the consent hub tells of a change, registered with the privacy content.
        root.Add<AdvertisementManager>()._consentChangedEvent =
            Resources::Load<GenericEventChannelSO>("ConsentChangedEvent");
    });
    // Loaded before a scene interstitial, so that the ad covers no scene at all.
    Scenes::Register(std::string(AdvertisementManager::emptySceneName), [](Object&) {});
}

} // namespace content
