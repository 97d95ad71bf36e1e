#pragma once

#include <functional>

namespace engine {

/// Shapes progress from 0 to 1. It may overshoot.
using Curve = std::function<float(float)>;

namespace Ease {

constexpr float In(float t) {
    return t * t * t;
}

constexpr float Out(float t) {
    return 1 - In(1 - t);
}

/// Passes the end by a tenth, and comes back to it.
constexpr float OutBack(float t) {
    constexpr float pull = 1.70158f;
    const float left = t - 1;
    return 1 + left * left * ((pull + 1) * left + pull);
}

} // namespace Ease
} // namespace engine
