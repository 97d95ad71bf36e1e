/*
 * While it has a listener, compares its circle with the other live ones on each update and signals
 * what changed against its remembered list; each shape of a pair does so for itself.
 */
#include "engine/physics/overlap_shape.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace engine {

bool OverlapShape::Touches(const OverlapShape& other) const {
    const Pose own = Owner().WorldPose(), theirs = other.Owner().WorldPose();
    return glm::distance(own.position, theirs.position) < radius * own.scale.x + other.radius * theirs.scale.x;
}

void OverlapShape::OnUpdate() {
    if (entered.IsEmpty() && left.IsEmpty())
        return;
    // A shape that is no longer live is dropped without a `left` signal.
    std::erase_if(_touching, [](const auto& other) { return !other || !other->IsLive(); });

    // Leavings first, so that a listener ends the frame having heard last of what still touches.
    std::vector<Ref<OverlapShape>> gone, come;
    // Changes are gathered before any listener runs, as one could alter the live list during the
    // walk.
    for (OverlapShape* other : Live()) {
        const bool touched = std::ranges::count(_touching, other, &Ref<OverlapShape>::Get) > 0;
        if (other != this && touched != Touches(*other))
            (touched ? gone : come).emplace_back(other);
    }
    for (const auto& other : gone) {
        std::erase(_touching, other);
        left(*other);
    }
    for (const auto& other : come) {
        _touching.push_back(other);
        entered(*other);
    }
}

} // namespace engine
