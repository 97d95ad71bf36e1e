/*
 * Scales the device's density and safe area by the ratio of the current size to the device's own.
 */
#include "engine/system/screen.h"

#include <algorithm>

namespace engine {

float Screen::Dpi() {
    const Vec2 zoom = Self().Zoom();
    // When the shape changes too, the smaller ratio counts: 540x960 resized to 1080x960 keeps its
    // density.
    return Self()._device.dpi * std::min(zoom.x, zoom.y);
}

Rect Screen::SafeArea() {
    const auto& area = Self()._device.safeArea;
    if (!area)
        return {0, 0, Extent().x, Extent().y};
    const Vec2 zoom = Self().Zoom();
    return {area->x * zoom.x, area->y * zoom.y, area->width * zoom.x, area->height * zoom.y};
}

ScreenOrientation Screen::Orientation() {
    // A lock wins; a square screen counts as portrait.
    return Self()._lockedOrientation.value_or(Width() > Height() ? ScreenOrientation::LandscapeLeft
                                                                 : ScreenOrientation::Portrait);
}

} // namespace engine
