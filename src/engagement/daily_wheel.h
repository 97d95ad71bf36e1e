#pragma once

#include "core/settings/module_settings.h"
#include "core/singleton.h"
#include "engine/base/curve.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <optional>

namespace Pelko {

/// The wheel of the daily dialog: one sector a reward, a spin to a random one, and the reveal of its prize.
class DailyWheel final : public Component, public Singleton<DailyWheel> {
public:
    /// How fast the highlights behind the wheel and behind the menu's button turn.
    static constexpr float highlightDegreesPerSecond = 10;

    Ref<DailyWheelSettings> settings;
    /// Holds the sectors, and turns with the spin.
    Ref<Object> RewardsContainer;
    /// Plays at the reveal; optional.
    Ref<Object> ParticleContainer;
    Ref<Button> spinButton;
    /// The countdown to the next spin.
    Ref<Text> disabledText;
    Curve animationCurve;
    /// One sector, made once a reward.
    Ref<Template> rewardPrefab;
    /// Turns against the wheel, so it stays upright.
    Ref<Object> center;
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    /// Turns slowly behind the wheel.
    Ref<Object> spinBackground;

    float targetAngleRotation = 0;
    bool rotating = false;
    float lerpedValue = 0;
    /// The sector at the pointer.
    int currIndex = 0;
    std::optional<DailyWheelReward> chosenReward;
    /// Degrees turned in the last frame of the spin.
    float spinSpeed = 0;

    void Spin();
    void ClosePopup();
    bool IsRotating() const { return rotating; }
    void CheckEnabled();
    Task<> RotateWheel(float start, float end);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { CheckEnabled(); }

    void BuildSectors();
    void TurnTo(float angle);
    Task<> Reveal();
    float Ease(float t) const;
};

} // namespace Pelko
