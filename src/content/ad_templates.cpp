#include "ads/advertisement_manager.h"
#include "content/content.h"

namespace content {

void RegisterAds() {
    RegisterModule<AdvertisementManager>("Advertisement");
    // Loaded before a scene interstitial, so that the ad covers no scene at all.
    Scenes::Register(std::string(AdvertisementManager::emptySceneName), [](Object&) {});
}

} // namespace content
