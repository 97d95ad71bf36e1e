#pragma once

#include "engine/physics/body.h"

#include <box2d/box2d.h>

// The physics library's forms of a body's outlines, for the physics files alone.

namespace engine::outlines {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline b2CircleShape ToBox2D(const Circle& circle) {
    b2CircleShape shape;
    shape.m_radius = circle.radius;
    return shape;
}

inline b2PolygonShape ToBox2D(const Rect& box) {
    b2PolygonShape shape;
    shape.SetAsBox(box.width / 2, box.height / 2, ToBox2D(box.Centre()), 0);
    return shape;
}

inline b2Transform ToBox2D(const Pose& pose) {
    return {ToBox2D(pose.position), b2Rot(glm::radians(pose.rotation))};
}

} // namespace engine::outlines
