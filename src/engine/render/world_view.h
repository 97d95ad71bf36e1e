#pragma once

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace engine {

/// Draws what the cameras see.
class WorldView {
public:
    /// Leaves the painter on `screen`; null is the window.
    void Draw(Painter& painter, RenderTexture* screen);

private:
    void DrawSprites(Painter& painter, const Camera& camera) const;

    // Kept between frames for their capacity.
    std::vector<Camera*> _cameras;
    std::vector<SpriteRenderer*> _sprites;
};

} // namespace engine
