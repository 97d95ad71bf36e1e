#include "bench/pile.h"

#include <random>

namespace bench {

Pile Pile::Make(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> rank(0, 3);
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
        pile.balls.push_back({x + radius, y + radius, radius, r});
        x += 2 * radius + 0.05f;
        rowHeight = std::max(rowHeight, 2 * radius);
    }
    return pile;
}

} // namespace bench
