/*
 * Gives rectangles, rotation and nested placement in two dimensions. `Pose` carries a point from
 * local space to its parent's with `Apply` and back with `Undo`, both through `Rotated`, and poses
 * multiply to place a child within a parent.
 */
#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// y grows upward everywhere, and angles are counter-clockwise degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Size = glm::ivec2;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Extent() const { return {width, height}; }
    Vec2 Centre() const { return Min() + Extent() / 2.0f; }
    // All four edges count as inside, so rectangles that touch share their border.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

inline Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0)
        return v;
    const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

/// Turns from one angle toward another the short way round.
inline float LerpAngle(float from, float to, float t) {
    // The remainder lies from -180 to 180: from 350 to 10 it is 20, so half way is 360. The result
    // is not wrapped.
    return from + std::remainder(to - from, 360.0f) * t;
}

/// Scale, then rotation, then position.
struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    Vec2 Apply(Vec2 local) const { return position + Rotated(local * scale, rotation); }
    // Takes the steps of `Apply` back in reverse order; neither part of the scale may be zero.
    Vec2 Undo(Vec2 point) const { return Rotated(point - position, -rotation) / scale; }

    // The parent stands on the left.
    Pose operator*(const Pose& child) const {
        return {Apply(child.position), rotation + child.rotation, scale * child.scale};
    }
};

} // namespace engine
