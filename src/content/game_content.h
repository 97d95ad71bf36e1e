#pragma once

#include "content/content.h"
#include "engine/ui/elements.h"
#include "game/sound_disable.h"

namespace content {

/// The ball templates, the smoke, the balls' layer and the backgrounds' addresses.
void RegisterGame();

/// The sound switch, whose long press opens the credits screen that this adds to the scene.
SoundDisable& SoundButton(Object& scene, Object& parent, const Place& place, Ref<AudioSource> player);

} // namespace content
