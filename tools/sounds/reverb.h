#pragma once

#include "samples.h"

namespace sounds {

enum class Side { Left, Right };

// The echo alone of a soft room that falls by 60 dB in `seconds`; longer than `dry` by that much.
Signal Reverb(Signal dry, double seconds, Side side = Side::Left);

} // namespace sounds
