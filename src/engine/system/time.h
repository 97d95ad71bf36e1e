#pragma once

#include "engine/base/subsystem.h"
#include "engine/system/date_time.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

/// The two clocks: real time, and game time, which follows the time scale.
class Time : public Subsystem<Time> {
public:
    /// With a start date the clock is simulated: it moves only by the frames that it is given.
    explicit Time(std::optional<DateTime> simulatedStart);

    /// Game seconds and real seconds that the last frame took.
    static float Delta() { return Self()._delta; }
    static float UnscaledDelta() { return Self()._unscaledDelta; }

    /// Game seconds since the launch.
    static double Game() { return Self()._game; }

    /// Real seconds since the launch; any thread may ask. The short form is for logs.
    static double Real();
    static float SinceStartup() { return static_cast<float>(Real()); }

    static float Scale() { return Self()._scale; }
    static void SetScale(float scale) { Self()._scale = scale; }
    static std::uint64_t Frame() { return Self()._frame; }

    static DateTime UtcNow();
    static DateTime LocalNow();

    void BeginFrame(double realSeconds);

private:
    std::optional<DateTime> _simulatedStart;
    std::chrono::steady_clock::time_point _launch = std::chrono::steady_clock::now();
    std::atomic<double> _framesTotal = 0;
    double _game = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    std::uint64_t _frame = 0;
};

} // namespace engine
