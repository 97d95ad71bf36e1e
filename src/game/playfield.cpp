#include "game/playfield.h"

#include "engine/system/screen.h"

namespace Pelko {

void FitPlayfield::OnUpdate() {
    const float aspect = Screen::Extent().x / Screen::Extent().y;
    const float halfHeight = HalfHeightFor(halfExtent, aspect);
    // On a taller screen the container sits lower, nearer the thumb, and the spare height goes mostly below it.
    const float lift = -(halfHeight - halfExtent.y) / 3;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera)
            continue;
        camera->orthographicSize = halfHeight;
        camera->Owner().SetWorldPosition({0, lift});
    }
    if (!background || !background->sprite)
        return;
    background->size = BackgroundSize(background->sprite->NaturalSize(), halfHeight, Screen::Extent());
    background->Owner().SetWorldPosition({0, lift});
}

Vec2 FitPlayfield::BackgroundSize(Vec2 shape, float halfHeight, Vec2 screen) {
    const Vec2 view = Vec2(screen.x / screen.y, 1) * (2 * halfHeight);
    return shape * std::max(view.x / shape.x, view.y / shape.y);
}

} // namespace Pelko
