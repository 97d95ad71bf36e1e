#pragma once

#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/tracked.h"

namespace engine {

/// Looks straight at the world from its object's position.
class Camera final : public Tracked<Camera> {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    /// The live camera whose object carries `mainTag`, if any.
    static Ref<Camera> Main();

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Where the camera stands on the axis of view; the world lies at 0.
    float depthOffset = -10;
    LayerMask cullingMask = allLayers;
    /// Lower is drawn first.
    int order = 0;
    /// Wipes the camera's texture. The screen is wiped only by the first camera that draws on it.
    Color clearColor = Color::Hex(0x000000);
    /// Empty draws on the screen.
    Ref<RenderTexture> targetTexture;

    float Aspect() const;

    /// The point in the camera's own plane, so its z is `depthOffset`.
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// Maps the world to the pixels of a picture of this size.
    Pose View(Vec2 pixels) const;
};

} // namespace engine
