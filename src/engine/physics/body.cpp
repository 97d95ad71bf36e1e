/*
 * Ties an object to a Box2D body that exists only while the component is live and simulated;
 * SyncMembership creates or destroys it to match. Around each step, FollowObject first carries
 * over what game code has moved, and MoveObject then writes the result back to the object.
 * Interpolate sets the drawing offset between two steps. They share `_pose`: an object whose pose
 * differs from it has been moved by hand.
 */
#include "engine/physics/body.h"

#include "engine/physics/outlines.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using outlines::ToBox2D;

b2BodyType ToBox2D(Body::Type type) {
    return type == Body::Type::Static      ? b2_staticBody
           : type == Body::Type::Kinematic ? b2_kinematicBody
                                           : b2_dynamicBody;
}

/// A body whose shapes are not in the world weighs what they would.
void GiveMassOf(b2Body& body, const std::vector<Shape>& shapes) {
    b2MassData total{};
    for (const Shape& shape : shapes) {
        b2MassData part;
        std::visit([&](const auto& outline) { ToBox2D(outline).ComputeMass(&part, 1); }, shape);
        // Box2D gives each part's inertia about the body's origin, so these add up unshifted,
        // while centres are weighted by mass: masses 1 and 3 at x = 0 and 4 give 12 / 4 = 3.
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    if (total.mass > 0)
        total.center *= 1 / total.mass;
    body.SetMassData(&total);
}

void SetMass(b2Body& body, float mass) {
    // Box2D gives static and kinematic bodies a mass of 0, by which the ratio below would divide.
    if (body.GetType() != b2_dynamicBody || body.GetMass() <= 0)
        return;
    b2MassData data;
    body.GetMassData(&data);
    data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

} // namespace

void Body::OnEnable() {
    Tracked::OnEnable();
    SyncMembership();
}

void Body::OnDisable() {
    Tracked::OnDisable();
    SyncMembership();
}

void Body::SetSimulated(bool simulated) {
    _simulated = simulated;
    SyncMembership();
}

void Body::SyncMembership() {
    const bool belongs = IsLive() && _simulated;
    if (belongs && !_body) {
        Enter();
    } else if (!belongs && _body) {
        // Must come while `_body` is still set: Forget recognises a trigger by it, and other
        // bodies would otherwise keep overlaps that point here.
        Physics::Forget(*this);
        Physics::World().DestroyBody(std::exchange(_body, nullptr));
        Owner().SetDrawLag(Vec2(0), 0);
    }
}

void Body::Enter() {
    _pose = _previousPose = Owner().WorldPose();
    b2BodyDef definition;
    definition.type = ToBox2D(type);
    definition.position = ToBox2D(_pose.position);
    definition.angle = glm::radians(_pose.rotation);
    definition.angularDamping = _angularDamping;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = Physics::World().CreateBody(&definition);

    // The world never sees a trigger's shapes, not even to sort them among the others: what it overlaps is found
    // before each step.
    _triggerShapes.clear();
    if (isTrigger)
        _triggerShapes = shapes;
    const auto addFixture = [this](const auto& outline) {
        const auto shape = ToBox2D(outline);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = friction;
        fixture.restitution = restitution;
        _body->CreateFixture(&fixture);
    };
    if (isTrigger)
        GiveMassOf(*_body, shapes);
    else
        for (const Shape& shape : shapes)
            std::visit(addFixture, shape);
    // Comes last, since Box2D works the mass out anew from density with each fixture added.
    SetMass(*_body, mass);
}

Vec2 Body::Velocity() const {
    return _body ? Vec2(_body->GetLinearVelocity().x, _body->GetLinearVelocity().y) : Vec2(0);
}

void Body::SetVelocity(Vec2 velocity) {
    if (_body)
        _body->SetLinearVelocity(ToBox2D(velocity));
}

void Body::ApplyAngularImpulse(float impulse) {
    if (_body)
        _body->ApplyAngularImpulse(impulse, true);
}

void Body::SetAngularDamping(float damping) {
    _angularDamping = damping;
    if (_body)
        _body->SetAngularDamping(damping);
}

bool Body::Contains(Vec2 worldPoint) const {
    const b2Transform transform = ToBox2D(Owner().WorldPose());
    const auto contains = [&](const auto& outline) {
        return ToBox2D(outline).TestPoint(transform, ToBox2D(worldPoint));
    };
    return std::ranges::any_of(shapes, [&](const Shape& shape) { return std::visit(contains, shape); });
}

void Body::FollowObject() {
    if (!_body)
        return;
    const Pose pose = Owner().WorldPose();
    if (pose.position == _pose.position && pose.rotation == _pose.rotation)
        return;
    // Equal poses leave no lag, so a teleport is not drawn as a slide.
    _pose = _previousPose = pose;
    _body->SetTransform(ToBox2D(pose.position), glm::radians(pose.rotation));
    _body->SetAwake(true);
}

void Body::MoveObject() {
    // Ahead of the return, so that a body that has fallen asleep keeps no lag.
    _previousPose = _pose;
    if (!_body || !_body->IsAwake())
        return;
    Object& object = Owner();
    object.SetWorldPose({_body->GetPosition().x, _body->GetPosition().y}, glm::degrees(_body->GetAngle()));
    // Read back from the object, because FollowObject compares exactly and any rounding on the way
    // would pass for a move by hand.
    _pose = object.WorldPose();
}

void Body::Interpolate(float behind) {
    if (!_body)
        return;
    FollowObject();
    // Going from x = 2 to 6 with `behind` at 0.25 gives a lag of (2 - 6) * 0.25 = -1.
    Owner().SetDrawLag((_previousPose.position - _pose.position) * behind,
                       (_previousPose.rotation - _pose.rotation) * behind);
}

} // namespace engine
