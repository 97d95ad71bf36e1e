#pragma once

#include "engine/base/subsystem.h"

#include <algorithm>

namespace engine {

/// The quality level, from 0 up. A launch starts at the highest.
class Quality : public Subsystem<Quality> {
public:
    static constexpr int levelCount = 6;

    static int Level() { return Self()._level; }

    /// Clamps to the levels there are. No level of a 2D picture is costly to switch to, so a change is always whole.
    static void SetLevel(int level, [[maybe_unused]] bool applyExpensiveChanges = true) {
        Self()._level = std::clamp(level, 0, levelCount - 1);
    }

private:
    int _level = levelCount - 1;
};

} // namespace engine
