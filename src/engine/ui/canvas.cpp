/*
 * Scales a root canvas and spreads its rectangle over the screen, while a canvas under another is
 * left as it stands.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/object.h"
#include "engine/system/screen.h"

#include <algorithm>

namespace engine {

float CanvasScaler::PixelsPerUnit() const {
    const Vec2 fit = Screen::Extent() / referenceSize;
    return mode == Mode::ConstantPixelSize ? scaleFactor : std::min(fit.x, fit.y);
}

bool Canvas::IsRoot() const {
    const Ref<Object> parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::OnCreate() {
    if (!Owner().GetRect())
        Owner().Add<RectTransform>().Stretch();
    FitScreen();
}

void Canvas::FitScreen() {
    if (!IsRoot())
        return;
    Object& object = Owner();
    const Ref<RectTransform> rect = object.GetRect();
    // Set before the size below, which divides by it: a 1080 x 2400 screen and a 540 x 960
    // reference give min(2, 2.5) = 2, hence 540 x 1200 units.
    object.scale = Vec2(scaler.PixelsPerUnit());
    rect->pivot = Vec2(0.5f);
    rect->Place(Vec2(0.5f), Screen::Extent() / 2.0f, Screen::Extent() / object.scale);
}

} // namespace engine
