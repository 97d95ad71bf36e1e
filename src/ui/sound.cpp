/*
 * Keeps the sound and music switches in the player preferences and turns them into volumes.
 * Changing a switch does not touch existing sources; they follow only when adjusted again.
 */
#include "ui/sound.h"

#include "core/prefs/stored.h"

namespace Pelko {
namespace {

constexpr std::string_view soundKey = "soundsON";
constexpr std::string_view musicKey = "musicON";

} // namespace

bool SoundManager::GetSoundON() {
    return Stored::Bool(soundKey, true);
}

bool SoundManager::getMusicON() {
    return Stored::Bool(musicKey, true);
}

void SoundManager::SetSoundON(bool state) {
    Ostrel::PlayerPrefs::SetBool(soundKey, state);
}

void SoundManager::SetMusicON(bool state) {
    Ostrel::PlayerPrefs::SetBool(musicKey, state);
}

void SoundManager::AdjustSound(const Ref<AudioSource>& source) {
    // Sets full volume or silence, replacing the source's own level; `AdjustVolume` keeps a chosen
    // level.
    if (source)
        source->volume = GetSoundON() ? 1 : 0;
}

void SoundManager::AdjustMusic(const Ref<AudioSource>& source) {
    if (source)
        source->volume = getMusicON() ? 1 : 0;
}

void PauseMusic::OnEnable() {
    const auto source = _audioSource;
    // The observations live as long as the vector's entries, which `OnDisable` clears.
    _observations.emplace_back(MessageID::PauseMusic, Bind(source, [source](const Message&) { source->Pause(); }));
    _observations.emplace_back(MessageID::UnpauseMusic, Bind(source, [source](const Message&) { source->Resume(); }));
}

} // namespace Pelko
