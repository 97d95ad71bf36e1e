#pragma once

#include "engine/async/task.h"
#include "engine/system/time.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class NextFrame final : public Wait {
public:
    NextFrame() : _began(Time::Frame()) {}
    bool IsOver() const override { return Time::Frame() > _began; }

private:
    std::uint64_t _began;
};

/// Resumes after this frame has been drawn.
class EndOfFrame final : public Wait {
public:
    EndOfFrame();
    bool IsOver() const override;

private:
    std::uint64_t _began;
};

/// A span on one of the two clocks. However short, it lasts into a later frame.
template <double (*Clock)()> class TimedWait final : public Wait {
public:
    explicit TimedWait(double seconds) : _due(Clock() + seconds) {}
    bool IsOver() const override { return _nextFrame.IsOver() && Clock() + roundingSlack >= _due; }

private:
    static constexpr double roundingSlack = 1e-6;

    NextFrame _nextFrame;
    double _due;
};

/// Stands still while the time scale is 0.
using GameSeconds = TimedWait<Time::Game>;
using RealSeconds = TimedWait<Time::Real>;

/// Goes on at once when the condition holds, else in the first frame in which it does.
/// Name it before awaiting it: `const Until calm([] { ... }); co_await calm;`.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() const override { return _condition(); }

private:
    std::function<bool()> _condition;
};

/// Ends when all the tasks have, and then fails with the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

} // namespace engine
