#include "engine/system/screen.h"
#include "engine/ui/user_interface.h"
#include "support/app_test.h"

// The look's buttons take presses over at least a fingertip's square, 48 x 48 density-independent units.

namespace {

using Widgets = AppTest;

TEST_F(Widgets, AButtonTakesAFingertipAtTheScaleOfTheCanvasItStandsOn) {
    // A fingertip is 36 pixels across at this density, and a round button of the HUD, 58 units, 29 pixels across on a
    // canvas of half a pixel a unit.
    device["screen"]["dpi"] = 120;
    LaunchToGame();
    Scenes::Find("Hud")->Get<Canvas>()->scaler = {.mode = CanvasScaler::Mode::ConstantPixelSize, .scaleFactor = 0.5f};
    Frames();

    const engine::Ref<Object> button = Scenes::Find("SoundButton");
    const Vec2 middle = Driver::CentreOf(*button);
    const auto reaches = [&](Vec2 offset) {
        const engine::Ref<Object> hit = UserInterface::HitTest(middle + offset);
        return hit && hit->GetInParents<Button>() == button->Get<Button>();
    };
    const float half = 48 * Screen::Dpi() / 160 / 2 - 0.25f;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
        EXPECT_TRUE(reaches(corner * half)) << corner.x << ", " << corner.y;
    EXPECT_FALSE(reaches({half + 2, 0})) << "No more than a fingertip.";
}

} // namespace
