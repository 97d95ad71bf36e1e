#include "game/ball.h"

#include "engine/system/random.h"
#include "game/game_manager.h"
#include "game/plus_manager.h"

namespace Pelko {

void Ball::OnCreate() {
    _body = Owner().Get<Body>();
    _body->contactBegan.Add(Bind(this, &Ball::OnContact));
    _body->triggerEntered.Add(Bind(this, &Ball::OnTriggerEntered));
    _body->triggerLeft.Add(Bind(this, &Ball::OnTriggerLeft));
}

void Ball::OnStart() {
    if (Random::Range(0, 2) == 1)
        ballImage->mirrored = true;
    blinkRoutineHandle = StartRoutine(BlinkRoutine());
}

void Ball::StartFall() {
    _body->SetSimulated(true);
    _body->SetAngularDamping(0.8f);
    isFalling = true;
    const float torque = Random::Range(minTorque, maxTorque);
    _body->ApplyAngularImpulse(Random::Range(0.0f, 1.0f) > 0.5f ? torque : -torque);
    CountAsOutside(true);
}

void Ball::DestroyBall() {
    willDestroy = true;
    CountAsOutside(false);
    Owner().Destroy();
}

void Ball::ToggleRed(bool isInside) {
    const float v = isInside ? 1.0f : 0.0f;
    // The face alone: the number, a picture of its own in white with a dark rim, stays legible on the red.
    ballImage->color = Color{1, v, v, 1};
}

void Ball::OnContact(const Contact& contact) {
    isFalling = false;
    if (willDestroy)
        return;
    Object& other = *contact.other;
    if (other.tag == thisBallNo) {
        Ball& twin = *other.Get<Ball>();
        if (twin.willDestroy) {
            Log::Info("Ya se destruye");
            return;
        }
        twin.DestroyBall();
        PlusManager& merges = *PlusManager::Instance();
        merges.plusTransformPosition = (Owner().WorldPosition() + other.WorldPosition()) * 0.5f;
        merges.plusTransformRotation = LerpAngle(Owner().WorldRotation(), other.WorldRotation(), 0.5f);
        merges.BallBool(thisBallNo);
        DestroyBall();
        return;
    }
    if (glm::length(contact.relativeVelocity) > blinkCollisionThreshold)
        collisionBlinkActive = true;
    if (other.tag != frameTag && !inbox)
        ToggleRed(false);
}

void Ball::OnTriggerEntered(Object& trigger) {
    if (willDestroy || trigger.tag != safeZoneTag)
        return;
    inbox = true;
    ToggleRed(true);
    CountAsOutside(false);
}

void Ball::OnTriggerLeft(Object& trigger) {
    if (willDestroy || trigger.tag != safeZoneTag)
        return;
    inbox = false;
    ToggleRed(false);
    CountAsOutside(true);
}

void Ball::CountAsOutside(bool outside) {
    if (outside == _isCountedOutside)
        return;
    _isCountedOutside = outside;
    const Ref<GameManager>& round = GameManager::Instance();
    if (!round)
        return;
    outside ? round->AddLoseBall() : round->RemoveLoseBall();
}

Task<> Ball::BlinkRoutine() {
    for (;;) {
        while (collisionBlinkActive) {
            Show(eyesClosedImage);
            const GameSeconds hit(blinkDuration);
            co_await hit;
            Show(idleImage);
            collisionBlinkActive = false;
        }

        const float idleTime = Random::Range(minIdleTime, maxIdleTime);
        for (float elapsed = 0; elapsed < idleTime && !collisionBlinkActive;) {
            if (isFalling) {
                Show(fallImage);
                elapsed = 0;
            } else {
                Show(idleImage);
                elapsed += Time::Delta();
            }
            const NextFrame frame;
            co_await frame;
        }

        if (!isFalling && !collisionBlinkActive) {
            Show(eyesClosedImage);
            const float closedTime = Random::Range(minClosedTime, maxClosedTime);
            for (float elapsed = 0; elapsed < closedTime && !collisionBlinkActive;) {
                if (isFalling) {
                    Show(fallImage);
                    break;
                }
                elapsed += Time::Delta();
                const NextFrame frame;
                co_await frame;
            }
        }

        if (!isFalling && !collisionBlinkActive)
            Show(idleImage);
    }
}

} // namespace Pelko
