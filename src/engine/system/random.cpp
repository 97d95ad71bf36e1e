/*
 * Maps the raw draws of one seeded Mersenne Twister to ranges. Both forms of Range take one draw
 * from the same sequence, so a call to either shifts what the other gives next.
 */
#include "engine/system/random.h"

#include <array>
#include <cmath>
#include <random>
#include <uuid.h>

namespace engine {

// The standard fixes this generator's output but not that of its distributions, so the ranges are mapped here.
struct Random::Generator {
    std::mt19937 next;
};

namespace {

int InRange(std::mt19937::result_type draw, int min, int max) {
    // Scales a 32-bit draw to the count: for 1 to 7 the count is 6, and a draw of 2^31 gives 3,
    // hence 4. An empty or reversed range gives min but still uses up a draw.
    const auto count = static_cast<std::uint64_t>(max > min ? max - min : 0);
    return min + static_cast<int>(draw * count >> 32);
}

} // namespace

Random::Random(std::uint32_t seed) : _generator(std::make_unique<Generator>(std::mt19937(seed))) {}
Random::~Random() = default;

int Random::Range(int min, int max) {
    return InRange(Self()._generator->next(), min, max);
}

int Random::Upcoming(int min, int max, std::size_t ahead) {
    // Skipping ahead in a copy leaves the real sequence where it is.
    std::mt19937 copy = Self()._generator->next;
    copy.discard(ahead);
    return InRange(copy(), min, max);
}

float Random::Range(float min, float max) {
    // Dividing by the largest draw itself lets t reach 1, and so max.
    const double t = static_cast<double>(Self()._generator->next()) / std::mt19937::max();
    return std::lerp(min, max, static_cast<float>(t));
}

std::string NewGuid() {
    uuid_t guid;
    uuid_generate_random(guid);
    std::array<char, UUID_STR_LEN> text{};
    uuid_unparse_lower(guid, text.data());
    return text.data();
}

} // namespace engine
