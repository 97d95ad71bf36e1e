#include "game/playfield.h"

#include "engine/system/screen.h"

namespace Pelko {

void FitPlayfield::OnUpdate() {
    const float aspect = Screen::Extent().x / Screen::Extent().y;
    const float halfHeight = HalfHeightFor(halfExtent, aspect);
    for (const Ref<Camera>& camera : cameras)
        if (camera)
            camera->orthographicSize = halfHeight;
    if (!background || !background->sprite)
        return;
    const Vec2 view = Vec2(aspect, 1) * (2 * halfHeight);
    const Vec2 shape = background->sprite->NaturalSize();
    background->size = shape * std::max(view.x / shape.x, view.y / shape.y);
}

} // namespace Pelko
