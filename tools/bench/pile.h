#pragma once

#include <cstdint>
#include <vector>

namespace bench {

/// Where the balls of a benchmark start: the same for the game and for the bare floors it is measured against.
struct Pile {
    struct Ball {
        float x, y, radius;
        /// Index into the game's ladder: 0 is the 2.
        int rank;
        /// The angular impulse of a drop, of the game's size and either way, which both sides give the ball.
        float spin;
    };

    static constexpr float wallX = 3.25f;
    static constexpr float floorY = -5.0f;

    /// Balls of the lower ranks in loose rows above the floor, so that they fall, jostle and settle.
    static Pile Make(int count, std::uint32_t seed);

    std::vector<Ball> balls;
};

/// Radii of the ladder, 2 to 2048.
inline constexpr float ballRadii[] = {0.26f, 0.35f, 0.47f, 0.57f, 0.62f, 0.70f, 0.78f, 0.87f, 0.96f, 1.06f, 1.17f};

} // namespace bench
