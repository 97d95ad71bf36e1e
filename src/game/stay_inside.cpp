/*
 * Clamps the spawner's position each frame, with side limits looked up by the held ball's name;
 * without a held ball it does nothing.
 */
#include "game/stay_inside.h"

#include "game/ball_spawner.h"

#include <array>
#include <utility>

namespace Pelko {

std::optional<float> StayInside::LimitFor(std::string_view ballName) {
    // The inner wall less the ball's radius.
    static constexpr std::array<std::pair<std::string_view, float>, 5> limits = {
        {{"2(Clone)", 2.99f}, {"4(Clone)", 2.9f}, {"8(Clone)", 2.78f}, {"16(Clone)", 2.68f}, {"32(Clone)", 2.63f}}};
    for (const auto& [name, limit] : limits)
        if (name == ballName)
            return limit;
    return std::nullopt;
}

void StayInside::OnUpdate() {
    if (!ballspawner || !ballspawner->currentBall)
        return;
    // A name outside the table keeps the previous limits. Holding "2(Clone)", an x of 3.4 becomes
    // 2.99 and -3.4 becomes -2.99.
    if (const std::optional<float> limit = LimitFor(ballspawner->currentBall->name)) {
        positionx1 = *limit;
        positionx2 = -*limit;
    }
    const Vec2 position = Owner().WorldPosition();
    Owner().SetWorldPosition({std::clamp(position.x, positionx2, positionx1), std::clamp(position.y, lowest, highest)});
}

} // namespace Pelko
