#pragma once

#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/tracked.h"

namespace engine {

/// How many pixels a canvas unit takes.
struct CanvasScaler {
    enum class Mode { ConstantPixelSize, FitReference };

    Mode mode = Mode::FitReference;
    /// For `ConstantPixelSize`.
    float scaleFactor = 1;
    /// For `FitReference`: this many units always fit on the screen.
    Vec2 referenceSize{540, 960};

    float PixelsPerUnit() const;
};

/// The root of a tree of UI elements, covering the screen. Canvases are drawn above all cameras, by sort order.
/// A canvas under another canvas is only an element of that one.
class Canvas final : public Tracked<Canvas> {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    /// Both modes cover the screen alike, so a canvas goes on showing when its camera is gone.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    CanvasScaler scaler;

    bool IsRoot() const;

    /// Runs before each drawing; call it to see a changed scaler at once.
    void FitScreen();

private:
    void OnCreate() override;
};

/// Fades everything on and under its object.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// Off lets the pointer through.
    bool blocksPointer = true;
};

} // namespace engine
