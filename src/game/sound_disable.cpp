/*
 * Ties one button to two actions. A click flips the stored switch, then the player's mute and the
 * picture follow it; a press starts a clock that OnUpdate advances until release or until the
 * credits open.
 */
#include "game/sound_disable.h"

#include "engine/system/preferences.h"
#include "engine/ui/button.h"
#include "game/keys.h"

namespace Pelko {

void SoundDisable::OnCreate() {
    auto& button = Owner().GetOrAdd<Button>();
    button.clicked.Add(Bind(this, &SoundDisable::DisableEnableSound));
    button.pressed.Add(Bind(this, &SoundDisable::OnPointerDown));
    button.released.Add(Bind(this, &SoundDisable::OnPointerUp));
}

void SoundDisable::OnStart() {
    const std::string stored = Preferences::GetString(Keys::soundEnable);
    if (stored == "true" || stored == "false")
        ShowSwitch(stored == "true");
}

bool SoundDisable::StartsOn() {
    return Preferences::GetString(Keys::soundEnable) != "false";
}

void SoundDisable::DisableEnableSound() {
    const std::string stored = Preferences::GetString(Keys::soundEnable);
    // A value that is neither word means that no switch is stored yet; GameManager writes "true"
    // when it starts and finds it empty.
    if (stored != "true" && stored != "false")
        return;
    // This is the new state, so a stored "false" turns the sound on.
    const bool isOn = stored == "false";
    ShowSwitch(isOn);
    Preferences::SetString(Keys::soundEnable, isOn ? "true" : "false");
}

void SoundDisable::ShowSwitch(bool isOn) {
    if (Player)
        Player->mute = !isOn;
    Image->sprite = isOn ? On : Off;
}

void SoundDisable::OnPointerDown() {
    pressTime = 0;
    isPressed = true;
}

void SoundDisable::OnUpdate() {
    if (!isPressed)
        return;
    pressTime += Time::Delta();
    if (pressTime < longPressThreshold)
        return;
    creditsScreen->SetActive(true);
    // Ends the timing, so one press opens the credits once.
    isPressed = false;
}

void SoundDisable::CloseCreditsScreen() {
    creditsScreen->SetActive(false);
}

} // namespace Pelko
