#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/subsystem.h"

#include <memory>

namespace engine {

/// The listener, and the sound card behind it. Without a card everything works, in silence.
class Audio : public Subsystem<Audio> {
public:
    Audio();
    ~Audio();

    void OpenSoundCard();

    /// Holds every source where it is.
    static void SetListenerPaused(bool paused) { Self()._listenerPaused = paused; }
    static bool IsListenerPaused() { return Self()._listenerPaused; }

    /// Carries each source's volume and pause over to its sounds.
    void Update();

private:
    friend class AudioSource;
    class Mixer;

    static void Start(const AudioSource& source, const AudioClip& clip, bool loop);
    static void Silence(const AudioSource& source);
    static bool IsHeld(const AudioSource& source) { return source._paused || IsListenerPaused(); }

    std::unique_ptr<Mixer> _mixer;
    bool _listenerPaused = false;
};

} // namespace engine
