#pragma once

#include "core/pelko.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace Pelko {

class AudioManager;

/// Holds the next ball above the container, shows a preview of the one after it, and drops the held ball where
/// the pointer is released.
class BallSpawner final : public Component {
public:
    std::vector<Ref<Template>> Ball;
    std::vector<Ref<Sprite>> Ballimages;
    std::vector<float> Ballsizes;
    Ref<Image> Ballimagenext;
    Ref<RectTransform> Ballrectnext;
    /// The held ball, and after a drop the ball last dropped, until the next is made.
    Ref<Object> currentBall;
    /// −1 before the first ball.
    int NextBall = -1;
    /// The aim guide, shown while a ball is held.
    Ref<Object> Line;
    Ref<AudioManager> audiomanager;
    bool ballOnSpawner = false;
    /// Set from a drop until the next ball is due.
    bool ballSpawn = false;
    float timeToSpawn = 0.5f;
    float timeToCheck = 4;
    Ref<Template> smokePrefab;

    void SpawnBall() { ballSpawn = false; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Hold();
    bool IsDropWanted() const;
    float ClampedToLimits(float x, const Object& ball) const;
    void Drop();
};

} // namespace Pelko
