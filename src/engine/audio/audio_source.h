#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/tracked.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it. Hiding it ends them all.
class AudioSource final : public Tracked<AudioSource> {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    /// These two reach whatever is sounding within the frame.
    float volume = 1;
    bool mute = false;

    /// Heard for each one-shot, whether or not there is a sound card.
    Signal<const AudioClip&> oneShotPlayed;

    /// Starts the clip from its beginning.
    void Play();
    void PlayOneShot(Ref<AudioClip> oneShot);
    void Stop();

    /// `Resume` goes on from where `Pause` stopped, and leaves a source that is not paused as it is.
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }

    /// Its clip was started, and has been neither paused nor stopped.
    bool IsPlaying() const { return _playing && !_paused; }

private:
    void OnEnable() override;
    void OnDisable() override;

    friend class Audio;

    bool _playing = false;
    bool _paused = false;
};

} // namespace engine
