#include "bench/pile.h"

#include <random>

namespace bench {

Pile Pile::Make(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> rank(0, 3);
    // A fraction of the ball's moment of inertia, which for a mass equal to the radius is half its cube.
    std::uniform_real_distribution<float> spin(0.6f, 1.0f);
    std::bernoulli_distribution clockwise;
    Pile pile;
    float x = -wallX, y = floorY, rowHeight = 0;
    for (int i = 0; i < count; ++i) {
        const int r = rank(random);
        const float radius = ballRadii[r];
        if (x + 2 * radius > wallX) {
            x = -wallX;
            y += rowHeight + 0.05f;
            rowHeight = 0;
        }
        const float inertia = 0.5f * radius * radius * radius;
        pile.balls.push_back(
            {x + radius, y + radius, radius, r, (clockwise(random) ? -1 : 1) * spin(random) * inertia});
        x += 2 * radius + 0.05f;
        rowHeight = std::max(rowHeight, 2 * radius);
    }
    return pile;
}

} // namespace bench
