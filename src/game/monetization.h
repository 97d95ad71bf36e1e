#pragma once

// The game's call of the rate prompt, which answers without effect while its module is not running; the game
// never waits for its answer.

namespace Pelko::Monetization {

void TryToShowRate(int currentLevel);

} // namespace Pelko::Monetization
