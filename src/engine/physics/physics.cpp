#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/outlines.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace engine {

/// Collects what happens during a step, for game code to hear afterwards.
///
/// Triggers stay out of the world: it never sees their shapes, and what they overlap is tested here once a step, on
/// the poses that the step starts from. A trigger that covers the playfield would otherwise hold a contact with every
/// ball, which each step would update and walk, and lie in the way of every ball's search for its neighbours.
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
            // Its shapes are placed once, for every other body to be compared with; the margin keeps a pair that the
            // exact test finds barely touching.
            _zone.clear();
            for (const Shape& shape : bodies[t]->_triggerShapes) {
                PlacedShape& zone = _zone.emplace_back(shape, bodies[t]->_body->GetTransform());
                zone.box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
                zone.box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
            }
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

    static bool IsTrigger(const Body& body) { return body._body && !body._triggerShapes.empty(); }

    static bool IsActive(const b2Body& body) { return body.IsAwake() && body.GetType() != b2_staticBody; }

    /// Visits each of a body's shapes with its place in the list and its bounds where it is now: a trigger's from
    /// its own list, any other's from the world.
    template <class Visit> static void ForEachShape(const Body& body, Visit&& visit) {
        const b2Transform& place = body._body->GetTransform();
        if (!IsTrigger(body)) {
            std::size_t index = 0;
            for (const b2Fixture* fixture = body._body->GetFixtureList(); fixture; fixture = fixture->GetNext())
                // The world's boxes are those of the last step, which hold the shapes where they are now.
                visit(index++, *fixture->GetShape(), fixture->GetAABB(0), place);
            return;
        }
        for (std::size_t index = 0; index < body._triggerShapes.size(); ++index) {
            const PlacedShape placed(body._triggerShapes[index], place);
            visit(index, placed.Shape(), placed.box, place);
        }
    }

    /// One of a trigger's shapes in the physics library's form, with its bounds where it is now.
    struct PlacedShape {
        std::variant<b2CircleShape, b2PolygonShape> outline;
        b2AABB box;

        PlacedShape(const Shape& shape, const b2Transform& place)
            : outline(
                  std::visit([](const auto& form) -> decltype(outline) { return outlines::ToBox2D(form); }, shape)) {
            Shape().ComputeAABB(&box, place, 0);
        }

        const b2Shape& Shape() const {
            return std::visit([](const b2Shape& form) -> const b2Shape& { return form; }, outline);
        }
    };

    /// As the world treats a contact: only a moving body's pair is looked at again, and one of the two must be
    /// dynamic.
    void Compare(Body& trigger, Body& other) {
        const b2Body& a = *trigger._body;
        const b2Body& b = *other._body;
        if (a.GetType() != b2_dynamicBody && b.GetType() != b2_dynamicBody)
            return;
        if (!IsActive(a) && !IsActive(b))
            return;
        const b2Transform& zonePlace = a.GetTransform();
        for (std::size_t zoneIndex = 0; zoneIndex < _zone.size(); ++zoneIndex) {
            const PlacedShape& zone = _zone[zoneIndex];
            ForEachShape(other, [&](std::size_t index, const b2Shape& shape, const b2AABB& box,
                                    const b2Transform& place) {
                const auto known = std::ranges::find_if(other._overlaps, [&](const Body::Overlap& overlap) {
                    return overlap.trigger == &trigger && overlap.triggerShape == zoneIndex && overlap.shape == index;
                });
                const bool was = known != other._overlaps.end();
                if (was == (b2TestOverlap(zone.box, box) && Overlaps(zone.Shape(), zonePlace, shape, place)))
                    return;
                if (was)
                    other._overlaps.erase(known);
                else
                    other._overlaps.push_back({&trigger, zoneIndex, index});
                _events.push_back({was ? Kind::TriggerLeft : Kind::TriggerEntered, &trigger, &other, Vec2(0)});
            });
        }
    }

    static bool Overlaps(const b2Shape& zone, const b2Transform& zonePlace, const b2Shape& shape,
                         const b2Transform& place) {
        // A ball whose centre lies in a zone is in it: the common case, spared the distance search.
        if (zone.GetType() == b2Shape::e_polygon && shape.GetType() == b2Shape::e_circle &&
            zone.TestPoint(zonePlace, b2Mul(place, static_cast<const b2CircleShape&>(shape).m_p)))
            return true;
        return b2TestOverlap(&zone, 0, &shape, 0, zonePlace, place);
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
    /// The shapes of the trigger in hand.
    std::vector<PlacedShape> _zone;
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
