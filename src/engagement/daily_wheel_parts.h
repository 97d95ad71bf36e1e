#pragma once

#include "core/settings/module_settings.h"
#include "engine/physics/overlap_shape.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <string>

namespace Pelko {

/// One sector of the wheel: its slice of a section picture, and the reward's picture and amount.
class DailyRewardItem final : public Component {
public:
    Ref<Image> priceImage;
    Ref<Text> text;
    /// The slice, a radial fill that the background shows through.
    Ref<Image> mask;
    Ref<Image> background;

    /// `rotationAngle` places the sector, `percent` is its span in degrees, `imageFill` its share of the disc.
    void Init(const DailyWheelReward& dailyRewardItem, float rotationAngle, float percent,
              const Ref<Sprite>& backgroundImage, float imageFill, int index);
};

/// The wheel's pointer. The pegs of the turning wheel knock it aside, and it falls back as the wheel slows.
class DailySpinMarker final : public Component {
public:
    static constexpr float knockedAngle = 60;

    float targetAngle = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Knocked(OverlapShape&);
    void Freed(OverlapShape&);
};

/// The wheel's button on a game screen: a turning highlight while a spin is there, the time left otherwise.
class DailyButton final : public Component {
public:
    Ref<Object> spinBackground;
    Ref<Text> remainingText;

    void LaunchDaily();

private:
    void OnUpdate() override;
};

} // namespace Pelko
