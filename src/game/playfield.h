#pragma once

#include "core/pelko.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace Pelko {

/// Keeps the container in view on any shape of screen: the cameras show at least the playfield's width and height,
/// and the background covers whatever else the screen shows. The cameras and the background are moved to fit.
class FitPlayfield final : public Component {
public:
    /// A 9:16 screen at a half-height of 6.4.
    static constexpr Vec2 shownHalfExtent{3.6f, 6.4f};

    /// Half the playfield that must show, in world units.
    Vec2 halfExtent = shownHalfExtent;
    std::vector<Ref<Camera>> cameras;
    Ref<SpriteRenderer> background;

    /// The half-height that shows all of `halfExtent` at this aspect.
    static float HalfHeightFor(Vec2 halfExtent, float aspect) { return std::max(halfExtent.y, halfExtent.x / aspect); }
    /// The size that a background of this shape takes to cover the view of that half-height on this screen.
    static Vec2 BackgroundSize(Vec2 shape, float halfHeight, Vec2 screen);

private:
    void OnUpdate() override;
};

} // namespace Pelko
