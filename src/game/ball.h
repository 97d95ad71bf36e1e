#pragma once

#include "core/pelko.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace Pelko {

/// A numbered ball. Two of one number that touch merge into one of the next, through the scene's `PlusManager`.
/// While it lies outside the safe zone it is painted red and counts toward the lose timer of `GameManager`.
class Ball final : public Component {
public:
    static constexpr std::string_view frameTag = "FRAMEBOX", safeZoneTag = "SAFEBOX";

    /// Equal to its object's tag.
    std::string thisBallNo;
    Ref<Object> plusManager;
    Ref<Object> ballSpawner;
    float ballDestroyTime = 0;
    bool inbox = false;
    /// Dropped, and has touched nothing since.
    bool isFalling = false;
    Ref<SpriteRenderer> ballImage;
    Ref<Sprite> idleImage, fallImage, eyesClosedImage;
    float minIdleTime = 5, maxIdleTime = 15;
    float minClosedTime = 0.1f, maxClosedTime = 0.5f;
    float minTorque = 3e-6f, maxTorque = 5e-6f;
    Task<> blinkRoutineHandle;
    /// Relative speed, in world units a second, above which a contact makes the ball blink.
    float blinkCollisionThreshold = 2;
    float blinkDuration = 0.3f;
    /// Marked by a merge: the ball takes part in nothing more.
    bool willDestroy = false;
    bool collisionBlinkActive = false;

    /// Lets the held ball fall, with a little spin.
    void StartFall();
    void DestroyBall();
    /// The face white inside the safe zone, red outside.
    void ToggleRed(bool inbox);
    Task<> BlinkRoutine();

    /// A ball that a merge brings to life is outside until the safe zone reports it.
    void BornInMerge() { CountAsOutside(true); }

private:
    void OnCreate() override;
    void OnStart() override;

    void OnContact(const Contact& contact);
    void OnTriggerEntered(Object& trigger);
    void OnTriggerLeft(Object& trigger);
    /// Most frames show the face that is already there, which is left alone.
    void Show(const Ref<Sprite>& face) {
        SpriteRenderer& image = *ballImage;
        if (image.sprite != face)
            image.sprite = face;
    }

    /// Keeps the round's outside count equal to the live balls outside the zone.
    void CountAsOutside(bool outside);

    Ref<Body> _body;
    bool _isCountedOutside = false;
};

} // namespace Pelko
