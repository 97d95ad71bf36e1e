#include "game/monetization.h"

namespace Pelko::Monetization {

// Advertising and the rate prompt are not part of this build yet, and without them each request answers at once
// with nothing shown, which is what these do.

void ShowBanner() {}

void HideBanner() {}

void ShowInterstitial(int) {}

void TryToShowRate(int) {}

} // namespace Pelko::Monetization
