#pragma once

#include "engine/async/task.h"
#include "engine/async/thread_pool.h"
#include "services/service.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace services {

/// The stand-ins' own thread, from which some of them call back as the real services may.
class Courier : public Referent {
public:
    enum class Pace {
        /// The main thread waits for each delivery, which keeps a simulated run deterministic.
        Lockstep,
        /// Deliveries go on by themselves, as a player's run has them.
        Concurrent
    };

    /// On the real clock a concurrent courier keeps the time itself, so that an answer is there as soon as it is due
    /// rather than at the next frame; on a simulated clock only the frames tell the time.
    Courier(Pace pace, bool realClock);
    ~Courier() { Stop(); }

    /// Runs the call on that thread after this much real time: in lockstep, or on a simulated clock, in a later
    /// frame. Ask from the main thread.
    void Deliver(double seconds, std::function<void()> call);

    /// Waits for the call in hand, and delivers no more.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    Task<> DeliverInFrame(double seconds, std::function<void()> call);
    void KeepTime(std::stop_token stop);

    Pace _pace;
    bool _keepsTime;
    ThreadPool _thread{1};
    std::mutex _mutex;
    std::condition_variable_any _changed;
    /// Calls by when they are due; of those due together, the first asked comes first.
    std::multimap<Clock::time_point, std::function<void()>> _due;
    std::jthread _timer;
};

} // namespace services
