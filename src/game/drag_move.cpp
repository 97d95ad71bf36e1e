#include "game/drag_move.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/user_interface.h"

namespace Pelko {
namespace {

Vec2 SpawnerOnScreen(const Object& spawner) {
    return Camera::Main()->WorldToScreen(spawner.WorldPosition());
}

} // namespace

void DragMouseMove::OnUpdate() {
    // A press on a button or a panel is not aiming.
    if (!Input::PointerHeld() || UserInterface::PressBeganOnUi()) {
        rb->SetVelocity(Vec2(0));
        return;
    }
    if (Input::PointerPosition().y > SpawnerOnScreen(Owner()).y)
        return;
    mousePosition = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    const Vec3 difference = mousePosition - Vec3(Owner().WorldPosition(), 0);
    const Vec3 heading = glm::length(difference) > 1e-5f ? glm::normalize(difference) : Vec3(0);
    direction = Vec2(heading);
    rb->SetVelocity({direction.x * moveSpeed, 0});
}

// The press and release arrive through the spawner's own collider: a press that lands on it grabs it.
void DragFingerMove::OnUpdate() {
    const Vec2 pointer = Vec2(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    if (Input::PointerPressed() && !UserInterface::PressBeganOnUi()) {
        const Body* collider = Owner().Peek<Body>();
        if (collider && collider->Contains(pointer)) {
            held = true;
            startPox = pointer.x - Owner().LocalPosition().x;
        }
    }
    if (Input::PointerReleased())
        held = false;
    if (held)
        Owner().SetLocalPosition({pointer.x - startPox, heldY});
}

} // namespace Pelko
