/*
 * Moves game time and the frame total on in BeginFrame, and answers what time it is. With a
 * simulated start, Real is the sum of the frames and UtcNow adds it to the start; otherwise both
 * ask the machine's clocks. LocalNow shifts UtcNow by an offset.
 */
#include "engine/system/time.h"

#include "engine/system/application.h"

#include <algorithm>
#include <ctime>

namespace engine {

using namespace std::chrono;

namespace {

// After a stall the game slows down instead of leaping, which also bounds a frame's physics steps.
constexpr double longestGameFrame = 1.0 / 3;

seconds MachineUtcOffset(DateTime utc) {
    // The offset is the one in force at the given moment, so daylight saving time is respected.
    const std::time_t time = floor<seconds>(utc).time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return seconds(local.tm_gmtoff);
}

} // namespace

Time::Time(std::optional<DateTime> simulatedStart) : _simulatedStart(simulatedStart) {}

double Time::Real() {
    const Time& self = Self();
    return self._simulatedStart ? self._framesTotal.load()
                                : duration<double>(steady_clock::now() - self._launch).count();
}

DateTime Time::UtcNow() {
    if (const auto& start = Self()._simulatedStart)
        return *start + round<Ticks>(duration<double>(Real()));
    return floor<Ticks>(system_clock::now());
}

DateTime Time::LocalNow() {
    const DateTime utc = UtcNow();
    // An offset set for the device goes before the machine's time zone.
    const auto& offset = Application::Device().utcOffsetMinutes;
    return utc + (offset ? minutes(*offset) : MachineUtcOffset(utc));
}

void Time::BeginFrame(double realSeconds) {
    // A frame of 2 s at scale 0.5 moves game time by 1/6 s, while the unscaled delta and the real
    // total take the full 2 s.
    const double gameSeconds = std::min(realSeconds, longestGameFrame) * _scale;
    ++_frame;
    _framesTotal = _framesTotal + realSeconds;
    _game += gameSeconds;
    _unscaledDelta = static_cast<float>(realSeconds);
    _delta = static_cast<float>(gameSeconds);
}

} // namespace engine
