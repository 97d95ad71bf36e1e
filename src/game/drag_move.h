#pragma once

#include "core/pelko.h"
#include "engine/physics/body.h"

namespace Pelko {

/// Steers the spawner toward the pointer by velocity. The camera's depth stays in the distance, so the spawner
/// slows as it nears the pointer's x and eases in without overshooting.
class DragMouseMove final : public Component {
public:
    Vec3 mousePosition{0};
    Ref<Body> rb;
    Vec2 direction{0};
    float moveSpeed = 150;

private:
    void OnStart() override { rb = Owner().Get<Body>(); }
    void OnUpdate() override;
};

/// Moves the spawner with the pointer that grabbed it, keeping the offset at which it was grabbed.
class DragFingerMove final : public Component {
public:
    static constexpr float heldY = 3;

    bool held = false;
    float startPox = 0;
    float startPoy = 0;
    Vec2 b{0};

private:
    void OnUpdate() override;
};

} // namespace Pelko
