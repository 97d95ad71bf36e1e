#pragma once

#include "samples.h"
#include "tunes.h"

namespace sounds {

// Plays a tune once as a seamless stereo loop. Every tune comes out equally loud.
Channels Arrange(const Tune& tune);

} // namespace sounds
