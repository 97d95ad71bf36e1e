#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

#include <box2d/box2d.h>

namespace engine {

/// Collects what happens during a step, when the world is locked, for game code to hear afterwards.
class Physics::Events final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        Record(IsTrigger(*contact) ? Kind::TriggerEntered : Kind::ContactBegan, *contact);
    }

    // Outside a step a contact ends only because one of its bodies is being removed.
    void EndContact(b2Contact* contact) override {
        if (IsTrigger(*contact) && World().IsLocked())
            Record(Kind::TriggerLeft, *contact);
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

    static bool IsTrigger(b2Contact& contact) {
        return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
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

    void Record(Kind kind, b2Contact& contact) {
        Body* a = BodyOf(contact.GetFixtureA());
        Body* b = BodyOf(contact.GetFixtureB());
        _events.push_back({kind, a, b, b->Velocity() - a->Velocity()});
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
    _world->Step(stepSeconds, velocityIterations, positionIterations);
    for (Body* body : Body::Live())
        body->MoveObject();
    _events->Deliver();
}

void Physics::Interpolate() {
    const float behind = 1 - std::min(static_cast<float>(_unsimulatedSeconds) / stepSeconds, 1.0f);
    for (Body* body : Body::Live())
        body->Interpolate(behind);
}

} // namespace engine
