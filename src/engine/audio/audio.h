#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/subsystem.h"

#include <future>
#include <memory>

namespace engine {

/// The listener, and the sound card behind it. Without a card everything works, in silence.
class Audio : public Subsystem<Audio> {
public:
    Audio();
    ~Audio();

    /// Opens it on a thread of its own, for a search that finds no card can take a tenth of a second, which the
    /// window and the first frames need not wait for. Until it is open, sounds go unheard, but a loop that is still
    /// playing then starts.
    void OpenSoundCard();

    /// Holds every source where it is.
    static void SetListenerPaused(bool paused) { Self()._listenerPaused = paused; }
    static bool IsListenerPaused() { return Self()._listenerPaused; }

    /// Takes the sound card once it is open, and carries each source's volume and pause over to its sounds.
    void Update();

private:
    friend class AudioSource;
    class Mixer;

    static void Start(const AudioSource& source, const AudioClip& clip, bool loop);
    static void Silence(const AudioSource& source);
    static bool IsHeld(const AudioSource& source) { return source._paused || IsListenerPaused(); }

    /// Waits for the opening to end, and tells how it went.
    void TakeOpenedCard();

    std::future<std::unique_ptr<Mixer>> _opening;
    std::unique_ptr<Mixer> _mixer;
    /// The loop that was asked for while the card was opening.
    Ref<const AudioSource> _waitingLoop;
    bool _listenerPaused = false;
};

} // namespace engine
