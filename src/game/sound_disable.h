#pragma once

#include "core/pelko.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"

namespace Pelko {

/// The sound button: a click switches the stored sound on or off, and a long press opens the credits.
class SoundDisable final : public Component {
public:
    /// Empty where the scene plays nothing.
    Ref<AudioSource> Player;
    Ref<Sprite> Off, On;
    Ref<engine::Image> Image;
    float longPressThreshold = 2;
    bool isPressed = false;
    float pressTime = 0;
    Ref<Object> creditsScreen;

    void DisableEnableSound();
    void CloseCreditsScreen();

    /// Whether a button that starts now shows the sound on: it does unless the stored switch is off.
    static bool StartsOn();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnPointerDown();
    void OnPointerUp() { isPressed = false; }
    void ShowSwitch(bool isOn);
};

} // namespace Pelko
