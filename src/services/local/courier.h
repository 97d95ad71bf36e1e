#pragma once

#include "engine/async/task.h"
#include "engine/async/thread_pool.h"
#include "services/service.h"

#include <functional>

namespace services {

/// The stand-ins' own thread, from which some of them call back as the real services may.
class Courier : public Referent {
public:
    enum class Pace {
        /// The main thread waits for each delivery, which keeps a simulated run deterministic.
        Lockstep,
        Concurrent
    };

    explicit Courier(Pace pace) : _pace(pace) {}

    /// Runs the call on that thread, in a later frame and after this much real time. Ask from the main thread.
    Task<> Deliver(double seconds, std::function<void()> call);

    /// Waits for the call in hand, and delivers no more.
    void Stop() { _thread.Stop(); }

private:
    Pace _pace;
    ThreadPool _thread{1};
};

} // namespace services
