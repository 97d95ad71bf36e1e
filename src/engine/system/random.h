#pragma once

#include "engine/base/subsystem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// The run's random source: the same seed gives the same draws.
class Random : public Subsystem<Random> {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    /// From `min` up to, but never, `max`.
    static int Range(int min, int max);
    /// What `Range(min, max)` will give `ahead` draws from now (0 is the next), without drawing it.
    static int Upcoming(int min, int max, std::size_t ahead);

    /// From `min` to `max`, both possible.
    static float Range(float min, float max);

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

/// A new random GUID in its 36-character lowercase form. It does not follow the seed.
std::string NewGuid();

} // namespace engine
