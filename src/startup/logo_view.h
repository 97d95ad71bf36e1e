/*
 * Holds the references to the logo scene's pictures and sound, and fills them from the settings.
 * ShowLogo only assigns the sound clip; it does not call Play, so other code has to start it.
 */
#pragma once

#include "core/settings/pelko_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"

namespace Pelko {

/// What both drivers of the logo scene show.
class LogoView : public Component {
public:
    Ref<Image> backgroundImage;
    Ref<Image> logoImage;
    Ref<AudioSource> audioSource;

protected:
    void ShowLogo(const PelkoSettings& settings) {
        backgroundImage->sprite = settings.logoBackgroundSprite;
        logoImage->sprite = settings.logoCorporationSprite;
        logoImage->preserveAspect = true;
        audioSource->clip = settings.logoSoundClip;
    }
};

} // namespace Pelko
