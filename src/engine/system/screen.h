#pragma once

#include "engine/base/geometry.h"
#include "engine/base/subsystem.h"

#include <optional>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct ScreenFacts {
    int width = 540;
    int height = 960;
    float dpi = 0;
    /// In pixels from the bottom left corner; none is the whole screen.
    std::optional<Rect> safeArea;
};

/// The phone's screen, in pixels. At another size it is still the same phone: density and safe area scale along.
class Screen : public Subsystem<Screen> {
public:
    static constexpr int neverSleep = -1;
    static constexpr int systemSleepTimeout = -2;
    static constexpr int longestSide = 8192;

    explicit Screen(const ScreenFacts& device) : _device(device), _size(device.width, device.height) {}

    static int Width() { return Self()._size.x; }
    static int Height() { return Self()._size.y; }
    static Size Pixels() { return Self()._size; }
    static Vec2 Extent() { return Self()._size; }
    static float Dpi();
    static Rect SafeArea();

    static ScreenOrientation Orientation();
    static bool IsLandscape() { return Orientation() >= ScreenOrientation::LandscapeLeft; }
    /// Locks the reported orientation; a desktop window keeps its shape.
    static void SetOrientation(ScreenOrientation orientation) { Self()._lockedOrientation = orientation; }

    static int SleepTimeout() { return Self()._sleepTimeout; }
    static void SetSleepTimeout(int seconds) { Self()._sleepTimeout = seconds; }

    void Resize(Size size) { _size = glm::clamp(size, 1, longestSide); }

private:
    Vec2 Zoom() const { return Vec2(_size) / Vec2(_device.width, _device.height); }

    ScreenFacts _device;
    Size _size;
    std::optional<ScreenOrientation> _lockedOrientation;
    int _sleepTimeout = systemSleepTimeout;
};

} // namespace engine
