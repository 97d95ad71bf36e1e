/*
 * Waits out a delay, asks the settings once whether to go on, then keeps a sliding window of frame
 * rates with a running sum, all in unscaled time.
 */
#include "performance/fps_logger.h"

#include "startup/pelko_manager.h"

#include <algorithm>
#include <limits>

namespace Pelko {

float FPSLogger::minFPSHistory() const {
    // Taking the minimum of an empty range is undefined, hence the check.
    return _history.empty() ? std::numeric_limits<float>::max() : std::ranges::min(_history, {}, &Sample::fps).fps;
}

void FPSLogger::OnUpdate() {
    if (!_delayFinished)
        WaitOutDelay();
    else if (Time::UnscaledDelta() > 0)
        Record(Time::UnscaledDelta());
}

void FPSLogger::WaitOutDelay() {
    _initialDelayTimer += Time::UnscaledDelta();
    if (_initialDelayTimer < initialDelay)
        return;
    // A missing manager, missing settings or a cleared flag all disable the component.
    _delayFinished = PelkoManager::Instance() && PelkoManager::Settings() && PelkoManager::Settings()->activateFPSLog;
    SetEnabled(_delayFinished);
}

void FPSLogger::Record(float seconds) {
    _history.push_back({1 / seconds, Time::Real()});
    _sum += _history.back().fps;
    // Each sample that leaves the window also leaves the sum, so the sum matches the history
    // without a new pass over it.
    for (; !_history.empty() && Time::Real() - _history.front().time > historyDuration; _history.pop_front())
        _sum -= _history.front().fps;

    _logTimer += seconds;
    if (_logTimer >= logInterval) {
        LogFPS();
        _logTimer = 0;
    }
}

} // namespace Pelko
