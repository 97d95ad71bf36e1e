#pragma once

#include "core/pelko.h"
#include "engine/ui/canvas.h"

namespace Pelko {

/// Base of UI components, with three ways to call for attention. Starting one again replaces its running self.
class UIBaseBehaviour : public Component {
public:
    Ref<RectTransform> RectT() const { return Owner().GetRect(); }
    /// Added to the object when it has none.
    CanvasGroup& CG() const { return Owner().GetOrAdd<CanvasGroup>(); }

    void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    void ShakeLeft(float origX, float animDuration, float shakeForce);
    void ShakeRight(float origX, float animDuration, float shakeForce);
    void Pulse(Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
    void Twist(int twistAmount, float twistForce, float twistAnimDuration);

    static void StopRoutine(const Task<>& routine) { routine.Stop(); }

private:
    Task<> Shaking(float origX, int amount, float force, float stepSeconds);
    Task<> Pulsing(Vec2 origScale, int amount, float force, float pulseSeconds);
    Task<> Twisting(int amount, float force, float swingSeconds);

    Task<> _shakeRoutine;
    Task<> _pulseRoutine;
    Task<> _twistRoutine;
};

} // namespace Pelko
