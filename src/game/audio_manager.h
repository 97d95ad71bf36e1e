#pragma once

#include "core/pelko.h"
#include "engine/audio/audio_source.h"

#include <array>

namespace Pelko {

/// The scene's one audio source, which plays the music and every effect, and the clips for it.
class AudioManager final : public Component {
public:
    Ref<AudioSource> Player;
    /// `MusicBG1` to `MusicBG6`.
    std::array<Ref<AudioClip>, 6> MusicBG;
    Ref<AudioClip> SpawmBall, ShotBall, MergeBall, MergeBall2048, LosePanel;
};

} // namespace Pelko
