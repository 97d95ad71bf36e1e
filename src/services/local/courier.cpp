/*
 * Delivers delayed calls on a single worker thread, by one of two routes. When the courier keeps
 * time, calls wait in a map sorted by due time and a timer thread hands them to the worker;
 * otherwise a coroutine waits in frames and hands over its own call. The mutex guards only the
 * map.
 */
#include "services/local/courier.h"

#include "engine/async/waits.h"

namespace services {

Courier::Courier(Pace pace, bool realClock) : _pace(pace), _keepsTime(pace == Pace::Concurrent && realClock) {
    if (_keepsTime)
        _timer = std::jthread([this](std::stop_token stop) { KeepTime(stop); });
}

void Courier::Deliver(double seconds, std::function<void()> call) {
    if (!_keepsTime) {
        DeliverInFrame(seconds, std::move(call));
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        _due.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)),
                     std::move(call));
    }
    // Wakes the timer, since the new call may be due before the one it is waiting for.
    _changed.notify_one();
}

void Courier::Stop() {
    // The timer goes first because it feeds the worker. Calls still in the map are dropped, and a
    // second Stop skips this block.
    if (_timer.joinable()) {
        _timer.request_stop();
        _timer.join();
    }
    _thread.Stop();
}

Task<> Courier::DeliverInFrame(double seconds, std::function<void()> call) {
    co_await RealSeconds(seconds);
    _thread.Run(std::move(call));
    if (_pace == Pace::Lockstep)
        _thread.Drain();
}

void Courier::KeepTime(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        if (_due.empty()) {
            _changed.wait(lock, stop, [this] { return !_due.empty(); });
            continue;
        }
        const Clock::time_point next = _due.begin()->first;
        if (Clock::now() < next) {
            // Woken early by a call asked for sooner, or by the stop.
            _changed.wait_until(lock, stop, next, [this, next] { return _due.begin()->first < next; });
            continue;
        }
        // The lock has been held since the due time was read, so the first entry is still the one
        // found due.
        _thread.Run(std::move(_due.begin()->second));
        _due.erase(_due.begin());
    }
}

} // namespace services
