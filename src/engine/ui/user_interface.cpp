#include "engine/ui/user_interface.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/ui/layout.h"

#include <utility>

namespace engine {
namespace {

constexpr float pressedScale = 0.95f;
constexpr Color pressedTint{0.88f, 0.88f, 0.88f, 1};

Object* TopmostAt(Object& object, const Pose& parentPose, Vec2 pixel) {
    const CanvasGroup* group = object.Peek<CanvasGroup>();
    if (!object.IsActive() || (group && !group->blocksPointer))
        return nullptr;
    const Pose pose = parentPose * object.LocalPose();
    for (std::size_t i = object.ChildCount(); i-- > 0;)
        if (Object* hit = TopmostAt(object.Child(i), pose, pixel))
            return hit;

    const Graphic* graphic = object.Peek<Graphic>();
    const bool catches = graphic && graphic->IsLive() && graphic->catchesPointer && object.GetRect();
    return catches && object.GetRect()->Bounds().Contains(pose.Undo(pixel)) ? &object : nullptr;
}

Ref<Button> ButtonOf(const Ref<Object>& hit) {
    const Ref<Button> button = hit ? hit->GetInParents<Button>() : nullptr;
    return button && button->IsLive() ? button : nullptr;
}

} // namespace

const std::vector<Canvas*>& UserInterface::RootCanvases() {
    Canvas::SortByOrder(_roots, &Canvas::sortingOrder);
    std::erase_if(_roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
    return _roots;
}

Ref<Object> UserInterface::HitTest(Vec2 pixel) {
    const std::vector<Canvas*>& roots = Self().RootCanvases();
    for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas)
        if (Object* hit = TopmostAt((*canvas)->Owner(), Pose(), pixel))
            return hit;
    return nullptr;
}

void UserInterface::DispatchPointer() {
    if (Input::PointerPressed()) {
        const Ref<Object> hit = HitTest(Input::PointerPosition());
        _pressBeganOnUi = static_cast<bool>(hit);
        _heldButton = ButtonOf(hit);
        if (_heldButton)
            Guarded(_heldButton->pressed);
    }
    if (!_heldButton)
        return;

    _isPointerOnHeldButton = ButtonOf(HitTest(Input::PointerPosition())) == _heldButton;
    if (Input::PointerHeld())
        return;
    const Ref<Button> button = std::exchange(_heldButton, nullptr);
    Guarded(button->released);
    if (button && _isPointerOnHeldButton)
        Guarded(button->clicked);
}

void UserInterface::ApplyLayouts() {
    for (Canvas* canvas : Canvas::Live())
        canvas->FitScreen();
    // Children come to life after their parents.
    for (auto layout = Layout::Live().rbegin(); layout != Layout::Live().rend(); ++layout)
        Guarded([&] { (*layout)->Apply(); });
}

void UserInterface::Draw(Painter& painter) {
    for (const Canvas* canvas : RootCanvases())
        Draw(painter, canvas->Owner(),
             {.pose = {}, .bounds = {}, .tint = {}, .pixelsPerUnit = canvas->Owner().scale.x});
}

void UserInterface::Draw(Painter& painter, const Object& object, Graphic::Placement at) const {
    if (!object.IsActive())
        return;
    at.pose = at.pose * object.LocalPose();
    if (const CanvasGroup* group = object.Peek<CanvasGroup>())
        at.tint.a *= group->alpha;
    if (at.tint.a <= 0 || at.pose.scale.x == 0 || at.pose.scale.y == 0)
        return;

    const Ref<RectTransform> rect = object.GetRect();
    at.bounds = rect ? rect->Bounds() : Rect();
    if (_heldButton && _isPointerOnHeldButton && &_heldButton->Owner() == &object) {
        at.pose = at.pose * Pose{at.bounds.Centre() * (1 - pressedScale), 0, Vec2(pressedScale)};
        at.tint = at.tint * pressedTint;
    }
    if (Graphic* graphic = object.Peek<Graphic>(); graphic && rect && graphic->IsLive() && graphic->color.a > 0)
        Guarded([&] { graphic->Draw(painter, {at.pose, at.bounds, at.tint * graphic->color, at.pixelsPerUnit}); });
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Draw(painter, object.Child(i), at);
}

} // namespace engine
