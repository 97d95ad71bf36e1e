#include "game/monetization.h"

#include "rating/rate_manager.h"

namespace Pelko::Monetization {

// Advertising is not part of this build yet, and without it each request answers at once with nothing shown, which
// is what these do.

void ShowBanner() {}

void HideBanner() {}

void ShowInterstitial(int) {}

void TryToShowRate(int currentLevel) {
    RateManager::TryToShowRate(currentLevel);
}

} // namespace Pelko::Monetization
