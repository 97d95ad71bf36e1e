/*
 * Draws the world in two passes: cameras with a target texture first, each into its own, then the
 * rest together on the screen, which is therefore the painter's last target.
 */
#include "engine/render/world_view.h"

#include "engine/scene/object.h"

namespace engine {

void WorldView::Draw(Painter& painter, RenderTexture* screen) {
    Camera::SortByOrder(_cameras, &Camera::order);
    SpriteRenderer::SortByOrder(_sprites, &SpriteRenderer::order);

    for (const Camera* camera : _cameras) {
        if (!camera->targetTexture)
            continue;
        painter.SetTarget(camera->targetTexture.Get());
        painter.Clear(camera->clearColor);
        DrawSprites(painter, *camera);
        painter.FinishTarget();
    }

    std::erase_if(_cameras, [](const Camera* camera) { return static_cast<bool>(camera->targetTexture); });
    painter.SetTarget(screen);
    // Only the first remaining camera gives the background, made opaque; the others draw over it
    // without clearing.
    painter.Clear(_cameras.empty() ? Color::Hex(0x000000) : _cameras.front()->clearColor.WithAlpha(1));
    for (const Camera* camera : _cameras)
        DrawSprites(painter, *camera);
}

void WorldView::DrawSprites(Painter& painter, const Camera& camera) const {
    const Pose view = camera.View(painter.TargetSize());
    for (const SpriteRenderer* renderer : _sprites) {
        const Object& object = renderer->Owner();
        if (!renderer->sprite || renderer->color.a <= 0 || !(camera.cullingMask & MaskOf(object.layer)))
            continue;
        // The size on screen is the raster's own, so that an unscaled sprite is copied pixel for pixel.
        const Raster& raster = renderer->sprite->RasterFor(painter, renderer->size * view.scale);
        // Follows the rounded raster, not the size asked for: at a view scale of 100, a size of
        // 0.504 gets 50 pixels, hence 0.5 units, which the view turns back into 50.
        const Rect bounds = Rect::Around(Vec2(0), Vec2(raster.size) / view.scale);
        painter.Draw(raster, view * object.DrawnPose(), bounds, renderer->color, renderer->mirrored);
    }
}

} // namespace engine
