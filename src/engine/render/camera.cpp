/*
 * Turns world points into pixels and back through the one pose that View builds, applied in one
 * direction and undone in the other, so the two conversions stay inverses.
 */
#include "engine/render/camera.h"

#include "engine/scene/object.h"
#include "engine/system/screen.h"

namespace engine {

Ref<Camera> Camera::Main() {
    for (Camera* camera : Live())
        if (camera->Owner().tag == mainTag)
            return camera;
    return nullptr;
}

float Camera::Aspect() const {
    return Screen::Extent().x / Screen::Extent().y;
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const {
    return {View(Screen::Extent()).Undo(pixel), depthOffset};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return View(Screen::Extent()).Apply(point);
}

Pose Camera::View(Vec2 pixels) const {
    // At a half height of 5, a picture 1080 pixels high gets 1080 / 10 = 108 pixels per unit,
    // across as well as up.
    const float pixelsPerUnit = pixels.y / (2 * orthographicSize);
    return {pixels / 2.0f - Owner().WorldPosition() * pixelsPerUnit, 0, Vec2(pixelsPerUnit)};
}

} // namespace engine
