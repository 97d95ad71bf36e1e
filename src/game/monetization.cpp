/*
 * Passes the level on to RateManager, with no logic added.
 */
#include "game/monetization.h"

#include "rating/rate_manager.h"

namespace Pelko::Monetization {

void TryToShowRate(int currentLevel) {
    RateManager::TryToShowRate(currentLevel);
}

} // namespace Pelko::Monetization
