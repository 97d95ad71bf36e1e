#pragma once

#include "core/pelko.h"

namespace Pelko {

class BallSpawner;

/// Keeps the spawner over the container, nearer the walls for a smaller held ball.
class StayInside final : public Component {
public:
    static constexpr float lowest = -4, highest = 4;

    Ref<BallSpawner> ballspawner;
    /// The right and left limits of the spawner's x.
    float positionx1 = 0, positionx2 = 0;

    /// The limit for a ball of that copy's name, if the spawner offers such a ball.
    static std::optional<float> LimitFor(std::string_view ballName);

private:
    void OnUpdate() override;
};

} // namespace Pelko
