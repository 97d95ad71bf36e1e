#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/tracked.h"

namespace engine {

/// Shows a sprite in the world, centred on its object, to the cameras that see the object's layer.
class SpriteRenderer final : public Tracked<SpriteRenderer> {
public:
    Ref<Sprite> sprite;
    /// In world units. The sprite is rasterised for this size; the object's scale only stretches the result.
    Vec2 size{1};
    /// Multiplies the sprite's colours.
    Color color;
    bool mirrored = false;
    /// Higher is nearer. Equals are drawn in the order in which they came to life.
    int order = 0;
};

} // namespace engine
