#include "ads/ad_button.h"

#include "ads/advertisement_manager.h"

namespace Pelko {

// A task of the component rather than a routine, which would stop for good once it has hidden its own object.
Task<> AdButton::Poll() {
    for (;;) {
        Owner().SetActive(AdvertisementManager::IsRewardedVideoReady());
        const GameSeconds poll(pollSeconds);
        co_await poll;
    }
}

void AdvertisementTestAction::ShowMediationTest(int index) {
    AdvertisementManager::ShowAdvertisementTest(index);
}

} // namespace Pelko
