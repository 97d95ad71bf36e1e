#pragma once

#include "engine/base/signal.h"
#include "engine/scene/tracked.h"

#include <vector>

namespace engine {

/// A circle that follows its object, in the world or under a canvas, and reports the other overlap shapes that it
/// touches. It takes no part in the simulation.
class OverlapShape final : public Tracked<OverlapShape> {
public:
    /// In the object's own units.
    float radius = 0;

    Signal<OverlapShape&> entered;
    Signal<OverlapShape&> left;

private:
    void OnUpdate() override;
    bool Touches(const OverlapShape& other) const;

    std::vector<Ref<OverlapShape>> _touching;
};

} // namespace engine
