#pragma once

#include "samples.h"

// The effects heard all through a round rest on G and D, the two notes that the keys of all six tunes share.
namespace sounds {

Signal SpawnEffect();
Signal ShotEffect();
Signal MergeEffect();
Signal WinEffect();
Signal LoseEffect();
Signal LogoEffect();

} // namespace sounds
