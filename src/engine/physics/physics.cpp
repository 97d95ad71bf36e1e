#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

#include <box2d/box2d.h>

namespace engine {

/// Collects what happens during a step, for game code to hear afterwards.
///
/// Triggers stay out of the contact solver: a trigger's shapes collide with nothing, so the world keeps no contact
/// for them, and what they overlap is tested here once a step, on the poses that the step starts from. A trigger
/// that covers the playfield would otherwise hold a contact with every ball, which each step would update and walk.
class Physics::Events final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        Body* a = BodyOf(contact->GetFixtureA());
        Body* b = BodyOf(contact->GetFixtureB());
        _events.push_back({Kind::ContactBegan, a, b, b->Velocity() - a->Velocity()});
    }

    /// Before a step: every pair of a trigger's shape and another's whose overlap began or ended.
    void FindOverlaps() {
        const std::vector<Body*>& bodies = Body::Live();
        for (std::size_t t = 0; t < bodies.size(); ++t) {
            if (!IsTrigger(*bodies[t]))
                continue;
            for (std::size_t o = 0; o < bodies.size(); ++o)
                // Two triggers are one pair.
                if (o != t && bodies[o]->_body && !(o < t && IsTrigger(*bodies[o])))
                    Compare(*bodies[t], *bodies[o]);
        }
    }

    /// A body that leaves the world leaves its overlaps without a word.
    static void Forget(Body& body) {
        body._overlaps.clear();
        if (IsTrigger(body))
            for (Body* other : Body::Live())
                std::erase_if(other->_overlaps, [&](const Body::Overlap& overlap) { return overlap.trigger == &body; });
    }

    void Deliver() {
        for (const Event& event : _events) {
            Tell(*event.a, event.kind, *event.b, event.velocityOfBFromA);
            Tell(*event.b, event.kind, *event.a, -event.velocityOfBFromA);
        }
        _events.clear();
    }

private:
    enum class Kind { ContactBegan, TriggerEntered, TriggerLeft };

    // Plain pointers do: what a listener destroys keeps its memory to the end of the frame.
    struct Event {
        Kind kind;
        Body* a;
        Body* b;
        Vec2 velocityOfBFromA;
    };

    static bool IsTrigger(const Body& body) {
        return body._body && body._body->GetFixtureList() && body._body->GetFixtureList()->IsSensor();
    }

    static bool IsActive(const b2Body& body) { return body.IsAwake() && body.GetType() != b2_staticBody; }

    /// As the world treats a contact: only a moving body's pair is looked at again, and one of the two must be
    /// dynamic.
    void Compare(Body& trigger, Body& other) {
        const b2Body& a = *trigger._body;
        const b2Body& b = *other._body;
        if (a.GetType() != b2_dynamicBody && b.GetType() != b2_dynamicBody)
            return;
        if (!IsActive(a) && !IsActive(b))
            return;
        for (const b2Fixture* shapeA = a.GetFixtureList(); shapeA; shapeA = shapeA->GetNext())
            for (const b2Fixture* shapeB = b.GetFixtureList(); shapeB; shapeB = shapeB->GetNext()) {
                const auto known = std::ranges::find_if(other._overlaps, [&](const Body::Overlap& overlap) {
                    return overlap.trigger == &trigger && overlap.triggerShape == shapeA && overlap.shape == shapeB;
                });
                const bool was = known != other._overlaps.end();
                if (was == Overlaps(*shapeA, *shapeB))
                    continue;
                if (was)
                    other._overlaps.erase(known);
                else
                    other._overlaps.push_back({&trigger, shapeA, shapeB});
                _events.push_back({was ? Kind::TriggerLeft : Kind::TriggerEntered, &trigger, &other, Vec2(0)});
            }
    }

    static bool Overlaps(const b2Fixture& a, const b2Fixture& b) {
        // The boxes are those of the last step, which hold the shapes where they are now; the margin keeps a pair
        // that the exact test finds barely touching.
        b2AABB box = a.GetAABB(0);
        box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
        return b2TestOverlap(box, b.GetAABB(0)) &&
               b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                             b.GetBody()->GetTransform());
    }

    static Body* BodyOf(b2Fixture* fixture) {
        return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
    }

    static void Tell(Body& body, Kind kind, Body& other, Vec2 relativeVelocity) {
        if (!body.IsLive() || !other.IsAlive())
            return;
        Guarded([&] {
            if (kind == Kind::ContactBegan)
                body.contactBegan(Contact{other.Owner(), relativeVelocity});
            else
                (kind == Kind::TriggerEntered ? body.triggerEntered : body.triggerLeft)(other.Owner());
        });
    }

    std::vector<Event> _events;
};

Physics::Physics() : _events(std::make_unique<Events>()), _world(std::make_unique<b2World>(b2Vec2(0, -gravity))) {
    _world->SetContactListener(_events.get());
}

Physics::~Physics() = default;

void Physics::Advance(float gameSeconds) {
    _unsimulatedSeconds += gameSeconds;
    // A listener may stop time, and then no further step is taken.
    for (; _unsimulatedSeconds >= stepSeconds && Time::Scale() > 0; _unsimulatedSeconds -= stepSeconds)
        Step();
}

void Physics::Step() {
    for (Body* body : Body::Live())
        body->FollowObject();
    _events->FindOverlaps();
    _world->Step(stepSeconds, velocityIterations, positionIterations);
    for (Body* body : Body::Live())
        body->MoveObject();
    _events->Deliver();
}

void Physics::Forget(Body& body) {
    Events::Forget(body);
}

void Physics::Interpolate() {
    const float behind = 1 - std::min(static_cast<float>(_unsimulatedSeconds) / stepSeconds, 1.0f);
    for (Body* body : Body::Live())
        body->Interpolate(behind);
}

} // namespace engine
