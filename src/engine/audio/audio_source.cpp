/*
 * Ties playing to the source's being enabled, and hands starts and stops to `Audio`, which makes
 * the sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace engine {

void AudioSource::OnEnable() {
    Tracked::OnEnable();
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Tracked::OnDisable();
    Stop();
}

void AudioSource::Play() {
    // Ends this source's one-shots too, and clears a pause, so that the clip starts unpaused.
    Stop();
    _playing = clip && IsLive();
    if (_playing)
        Audio::Start(*this, *clip, loop);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot) {
    if (!IsLive())
        return;
    Audio::Start(*this, *oneShot, false);
    oneShotPlayed(*oneShot);
}

void AudioSource::Stop() {
    _playing = _paused = false;
    Audio::Silence(*this);
}

} // namespace engine
