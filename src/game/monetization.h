#pragma once

// The game's only calls beyond itself: the banner, the interstitial between rounds and the rate prompt. Each
// answers without effect while its module is not running, and the game never waits for an answer.

namespace Pelko::Monetization {

void ShowBanner();
void HideBanner();
/// With no callback, and of any kind.
void ShowInterstitial(int currentLevel);
void TryToShowRate(int currentLevel);

} // namespace Pelko::Monetization
