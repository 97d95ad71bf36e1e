#pragma once

#include "engine/base/subsystem.h"

#include <memory>

class b2World;

namespace engine {

class Body;

/// Steps the bodies at a fixed rate of game time.
class Physics : public Subsystem<Physics> {
public:
    static constexpr float stepSeconds = 0.02f;
    static constexpr float gravity = 9.81f;
    static constexpr int velocityIterations = 8;
    /// With fewer, a ball wedged against a wall in a deep pile is pushed out of it a little at each step, and creeps
    /// for seconds before the pile comes to rest.
    static constexpr int positionIterations = 8;

    Physics();
    ~Physics();

    /// Takes the steps that are due, and delivers the contacts of each after it.
    void Advance(float gameSeconds);

    /// Places every body for drawing, between its last two steps.
    void Interpolate();

private:
    friend class Body;
    class Events;

    static b2World& World() { return *Self()._world; }
    /// Drops what a body that leaves the world overlaps.
    static void Forget(Body& body);
    void Step();

    std::unique_ptr<Events> _events;
    std::unique_ptr<b2World> _world;
    double _unsimulatedSeconds = 0;
};

} // namespace engine
