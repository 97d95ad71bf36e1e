#pragma once

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/tracked.h"

#include <variant>
#include <vector>

class b2Body;

namespace engine {

struct Circle {
    float radius = 0;
};

/// In the body's own space, whatever its object's scale.
using Shape = std::variant<Circle, Rect>;

struct Contact {
    Ref<Object> other;
    /// The other body's velocity less this one's, from before the solver has acted on the contact.
    Vec2 relativeVelocity{0};
};

/// A 2D physics body with its shapes. The public fields are read each time it enters the simulation.
/// Moving its object by hand teleports it.
class Body final : public Tracked<Body> {
public:
    enum class Type { Static, Kinematic, Dynamic };

    Type type = Type::Dynamic;
    std::vector<Shape> shapes;
    /// A trigger reports what enters and leaves it, and stops nothing.
    bool isTrigger = false;
    float mass = 1;
    float friction = 0.4f;
    float restitution = 0;

    /// Each reaches both bodies after the step in which it happened. A body that is destroyed or taken out of the
    /// simulation leaves no trigger.
    Signal<const Contact&> contactBegan;
    Signal<Object&> triggerEntered;
    Signal<Object&> triggerLeft;

    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    /// These need a body in the simulation, and are without effect on any other.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void ApplyAngularImpulse(float impulse);
    void SetAngularDamping(float damping);

    bool Contains(Vec2 worldPoint) const;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void SyncMembership();
    void Enter();

    void FollowObject();
    void MoveObject();
    void Interpolate(float behind);

    /// A shape of a trigger that overlaps one of this body's, each by its place in its body's list.
    struct Overlap {
        const Body* trigger;
        std::size_t triggerShape;
        std::size_t shape;
    };

    b2Body* _body = nullptr;
    /// A trigger's shapes as it entered the simulation; the world holds them for every other body.
    std::vector<Shape> _triggerShapes;
    std::vector<Overlap> _overlaps;
    bool _simulated = true;
    float _angularDamping = 0.05f;
    /// The object's pose as physics last left it, and one step before.
    Pose _pose;
    Pose _previousPose;
};

} // namespace engine
