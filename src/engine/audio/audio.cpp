/*
 * Turns the requests of the sources into calls to SDL_mixer. The card is opened on another thread,
 * and its `Mixer` comes back through a future, which `Update` polls and the destructor waits for.
 * Until then the newest loop is remembered and other sounds are dropped. Afterwards `Start` sends
 * loops to the one music stream and the rest to channels; both keep a `Ref` to their source, by
 * which `Update` and `Silence` find what belongs to it.
 */
#include "engine/audio/audio.h"

#include "engine/render/sdl.h"
#include "engine/system/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <dlfcn.h>
#include <map>
#include <utility>

namespace engine {
namespace {

// Headroom for several merges at once over the music.
constexpr float masterGain = 0.65f;
// A loop begins in mid-wave, and would tick without it.
constexpr int musicFadeMilliseconds = 150;
constexpr int channelCount = 12;

// Full volume gives 1 * 0.65 * 128 = 83.2, cut to 83; a volume above 1 gives the same.
int VolumeOf(const AudioSource& source) {
    return source.mute ? 0 : static_cast<int>(std::clamp(source.volume, 0.0f, 1.0f) * masterGain * MIX_MAX_VOLUME);
}

/// ALSA reports each step of a vain search for a sound card on the standard error. While this lives, it keeps
/// quiet, and our own line says what became of the sound.
class QuietAlsa {
public:
    QuietAlsa() : _library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        if (_library)
            _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
        if (_setHandler)
            _setHandler(Ignore);
    }

    ~QuietAlsa() {
        // Null restores ALSA's own handler, and has to be passed while the library is still
        // loaded.
        if (_setHandler)
            _setHandler(nullptr);
        if (_library)
            dlclose(_library);
    }

    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void* _library;
    SetHandler _setHandler = nullptr;
};

} // namespace

/// Loops are streamed, one at a time, the newest taking over; every other sound is decoded once and has a channel.
class Audio::Mixer {
public:
    Mixer() {
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
            ThrowSdlError("open the sound card");
        Mix_AllocateChannels(channelCount);
    }

    // Sounds must be freed while the device is open, so this cannot be left to the members'
    // destructors, which run after the body. Channels halt first, for they read from the chunks.
    ~Mixer() {
        Mix_HaltChannel(-1);
        StopMusic();
        _chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void Stream(const AudioSource& source, const AudioClip& clip) {
        StopMusic();
        _music.reset(Decoded(Mix_LoadMUS(clip.File().c_str()), clip));
        _musicSource = source;
        Mix_VolumeMusic(VolumeOf(source));
        Mix_FadeInMusic(_music.get(), -1, musicFadeMilliseconds);
    }

    void Sound(const AudioSource& source, const AudioClip& clip) {
        auto& chunk = _chunks[&clip];
        if (!chunk)
            chunk.reset(Decoded(Mix_LoadWAV(clip.File().c_str()), clip));
        // Gives -1 when all 12 channels are busy; the new sound is then dropped, rather than
        // cutting off one that plays.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0)
            return;
        _channelSources.at(static_cast<std::size_t>(channel)) = source;
        Mix_Volume(channel, VolumeOf(source));
        Mix_PlayChannel(channel, chunk.get(), 0);
    }

    void Silence(const AudioSource& source) {
        if (_musicSource.Get() == &source)
            StopMusic();
        ForEachChannel([&](int channel, const AudioSource& owner) {
            if (&owner == &source)
                Mix_HaltChannel(channel);
        });
    }

    // Volume and pause are set again on each call, as the source's fields are plain values that
    // report no change. Resuming what is not paused has no effect.
    void Update() {
        if (_musicSource) {
            Mix_VolumeMusic(VolumeOf(*_musicSource));
            IsHeld(*_musicSource) ? Mix_PauseMusic() : Mix_ResumeMusic();
        }
        ForEachChannel([](int channel, const AudioSource& source) {
            Mix_Volume(channel, VolumeOf(source));
            IsHeld(source) ? Mix_Pause(channel) : Mix_Resume(channel);
        });
    }

private:
    template <class T> static T* Decoded(T* sound, const AudioClip& clip) {
        if (!sound)
            Application::Fail(fmt::format("{}: {}", clip.File().string(), Mix_GetError()));
        return sound;
    }

    void StopMusic() {
        Mix_HaltMusic();
        _music.reset();
        _musicSource = nullptr;
    }

    void ForEachChannel(auto&& visit) {
        for (int channel = 0; const Ref<const AudioSource>& source : _channelSources) {
            // `Mix_Playing` counts a paused channel as playing, so held sounds are still visited
            // and can resume. A channel that has finished keeps its old source, and is skipped
            // here.
            if (source && Mix_Playing(channel))
                visit(channel, *source);
            ++channel;
        }
    }

    // Declared first, so that it is ready before the constructor opens the card, and is destroyed
    // last.
    SdlSubsystem _sdl{SDL_INIT_AUDIO, "find a sound card"};
    Handle<Mix_Music, Mix_FreeMusic> _music;
    Ref<const AudioSource> _musicSource;
    std::map<const AudioClip*, Handle<Mix_Chunk, Mix_FreeChunk>> _chunks;
    std::array<Ref<const AudioSource>, channelCount> _channelSources;
};

Audio::Audio() = default;
Audio::~Audio() {
    // A run that ends before the card is open still tells what became of the sound.
    if (_opening.valid())
        TakeOpenedCard();
}

void Audio::OpenSoundCard() {
    _opening = std::async(std::launch::async, [] {
        const QuietAlsa quiet;
        return std::make_unique<Mixer>();
    });
}

void Audio::TakeOpenedCard() {
    try {
        // `get` leaves `_opening` invalid, so the result is taken once. An exception from building
        // the `Mixer` is rethrown here, and `_mixer` stays null.
        _mixer = _opening.get();
    } catch (const std::runtime_error& error) {
        Log::Info("Playing without sound ({})", error.what());
    }
}

void Audio::Start(const AudioSource& source, const AudioClip& clip, bool loop) {
    Audio& self = Self();
    if (self._mixer)
        loop ? self._mixer->Stream(source, clip) : self._mixer->Sound(source, clip);
    else if (loop && self._opening.valid())
        self._waitingLoop = &source;
}

void Audio::Silence(const AudioSource& source) {
    Audio& self = Self();
    if (self._mixer)
        self._mixer->Silence(source);
    // Otherwise a source that is stopped and played again without `loop` would still be waiting,
    // and its clip would be streamed as a loop.
    if (self._waitingLoop.Get() == &source)
        self._waitingLoop = nullptr;
}

void Audio::Update() {
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeOpenedCard();
        const Ref<const AudioSource> loop = std::exchange(_waitingLoop, nullptr);
        if (_mixer && loop && loop->IsPlaying() && loop->clip)
            _mixer->Stream(*loop, *loop->clip);
    }
    // Comes after a waiting loop has started, so that a paused listener holds it within the same
    // call.
    if (_mixer)
        _mixer->Update();
}

} // namespace engine
