/*
 * Runs the shake, pulse and twist effects as coroutines: start a short tween, wait for its length,
 * start the next. Shake, Pulse and Twist first stop the routine held in their own field and then
 * store the new one, so an effect replaces itself but can overlap the other two. Shaking and
 * pulsing work from the resting position or scale the caller passes in, so a restart in mid-motion
 * does not shift the resting point.
 */
#include "ui/ui_base_behaviour.h"

#include "ui/ui_animation.h"

namespace Pelko {

void UIBaseBehaviour::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
    StopRoutine(_shakeRoutine);
    _shakeRoutine = StartRoutine(Shaking(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIBaseBehaviour::ShakeLeft(float origX, float animDuration, float shakeForce) {
    UIAnimation::PositionX(Owner(), origX - shakeForce, animDuration).Play();
}

void UIBaseBehaviour::ShakeRight(float origX, float animDuration, float shakeForce) {
    UIAnimation::PositionX(Owner(), origX + shakeForce, animDuration).Play();
}

void UIBaseBehaviour::Pulse(Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
    StopRoutine(_pulseRoutine);
    _pulseRoutine = StartRoutine(Pulsing(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIBaseBehaviour::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
    StopRoutine(_twistRoutine);
    _twistRoutine = StartRoutine(Twisting(twistAmount, twistForce, twistAnimDuration));
}

Task<> UIBaseBehaviour::Shaking(float origX, int amount, float force, float stepSeconds) {
    // With origX 100, force 10 and amount 3 the targets are 90, 110 and 90, and the tween after
    // the loop returns to 100.
    for (int i = 0; i < amount; ++i) {
        i % 2 == 0 ? ShakeLeft(origX, stepSeconds, force) : ShakeRight(origX, stepSeconds, force);
        co_await GameSeconds(stepSeconds);
    }
    UIAnimation::PositionX(Owner(), origX, stepSeconds).Play();
}

Task<> UIBaseBehaviour::Pulsing(Vec2 origScale, int amount, float force, float pulseSeconds) {
    // A pulse is two halves, out and back, so the even count ends on origScale. Amount 2 with
    // force 1.2 goes to 1.2, 1, 1.2 and 1 times the scale.
    for (int half = 0; half < 2 * amount; ++half) {
        const Vec2 target = half % 2 == 0 ? origScale * force : origScale;
        UIAnimation::ScaleX(Owner(), target.x, pulseSeconds / 2).Play();
        UIAnimation::ScaleY(Owner(), target.y, pulseSeconds / 2).Play();
        co_await GameSeconds(pulseSeconds / 2);
    }
}

Task<> UIBaseBehaviour::Twisting(int amount, float force, float swingSeconds) {
    UIAnimation::RotationZ(Owner(), 0, -force, swingSeconds).Play();
    co_await GameSeconds(swingSeconds);
    // Remembers where the last swing ended, so the closing tween starts there. Force 15 and amount
    // 2 give 0 to -15, -15 to 15, 15 to -15, then -15 to 0.
    float target = force;
    for (int i = 0; i < amount; ++i) {
        target = i % 2 == 0 ? force : -force;
        UIAnimation::RotationZ(Owner(), -target, target, swingSeconds).Play();
        co_await GameSeconds(swingSeconds);
    }
    UIAnimation::RotationZ(Owner(), target, 0, swingSeconds).Play();
}

} // namespace Pelko
