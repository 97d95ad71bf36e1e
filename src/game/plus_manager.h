#pragma once

#include "core/singleton.h"
#include "engine/scene/animator.h"

#include <array>
#include <string_view>
#include <vector>

namespace Pelko {

class AudioManager;
class GameManager;

/// Carries out the merges that the balls report, once a frame: scores them, makes the next ball of each at its
/// own point, and shows the smoke and, for the big numbers, the combo.
class PlusManager final : public Component, public Singleton<PlusManager> {
public:
    /// The merged numbers, 2 to 2048, as the balls' tags spell them.
    static constexpr std::array<std::string_view, 11> numbers = {"2",   "4",   "8",   "16",   "32",  "64",
                                                                 "128", "256", "512", "1024", "2048"};
    static constexpr std::size_t smokePoolSize = 10;
    static constexpr std::string_view comboState = "Combo Animation";

    /// The latest merge point, which the next `BallBool` takes for its merge.
    Vec2 plusTransformPosition{0};
    float plusTransformRotation = 0;
    /// The balls 4 to 2048, each the result of merging the number before it.
    std::array<Ref<Template>, 10> plusBalls;
    /// One flag a merged number, 2 to 2048: raised by a merge, cleared by the next pass.
    std::array<bool, 11> plusBallSpawn{};
    Ref<GameManager> gameManagerS;
    Ref<AudioManager> audiomanager;
    Ref<Template> smokePrefab;
    Ref<Animator> progressAnimator;
    std::array<Ref<Object>, smokePoolSize> smokePool;
    std::size_t smokePoolIndex = 0;

    /// Reports a merge of two balls of this number at the latest merge point. Any other text does nothing.
    void BallBool(std::string_view ballId);
    /// The merge pass.
    void Plus();
    void CreateSMoke(Vec2 position, float rotation, int ballType);
    void PlaySoundMergeBall();

private:
    /// One merge between two passes. Each keeps its own point, so that none is lost or misplaced.
    struct Merge {
        int k = 0;
        Vec2 position{0};
        float rotation = 0;
    };

    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override { Plus(); }

    void Carry(const Merge& merge);

    std::vector<Merge> _pending;
};

} // namespace Pelko
