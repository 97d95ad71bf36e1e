#pragma once

#include "core/messaging/message_manager.h"
#include "engine/audio/audio_source.h"

#include <vector>

namespace Pelko {

/// The framework's switches for effects and music, kept in its store. Both are on until set.
class SoundManager {
public:
    static bool GetSoundON();
    static bool getMusicON();
    static void SetSoundON(bool state);
    static void SetMusicON(bool state);

    static float AdjustVolume(float volume) { return GetSoundON() ? volume : 0; }
    static void AdjustSound(const Ref<AudioSource>& source);
    static void AdjustMusic(const Ref<AudioSource>& source);
};

/// While enabled, pauses the audio source on its object for as long as an ad shows.
class PauseMusic final : public Component {
    void OnCreate() override { _audioSource = Owner().Get<AudioSource>(); }
    void OnEnable() override;
    void OnDisable() override { _observations.clear(); }

    Ref<AudioSource> _audioSource;
    std::vector<Observation> _observations;
};

class PauseMusicAudioListener final : public Component {};

} // namespace Pelko
