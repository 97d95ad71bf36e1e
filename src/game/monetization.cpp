#include "game/monetization.h"

namespace Pelko::Monetization {

// The rate prompt is not part of this build yet, and without it a request answers at once with nothing shown,
// which is what this does.

void TryToShowRate(int) {}

} // namespace Pelko::Monetization
