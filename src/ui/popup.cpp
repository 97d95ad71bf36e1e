/*
 * Moves a popup from hidden through showing to shown, and through fading back to hidden.
 * `Initialize` sets the hidden state that `Show` requires; the ends of the tweens then drive the
 * later changes, and `FinishHiding` reports the result to the caller's callback.
 */
#include "ui/popup.h"

#include "ui/ui_animation.h"

namespace Pelko {
namespace {

UIAnimation& PlayAtOnce(UIAnimation& tween, UIAnimation::Style style, Curve curve = nullptr) {
    tween.style = style;
    tween.animationCurve = std::move(curve);
    // Applies the start value within `Play`, so no frame is drawn with the old alpha or scale.
    tween.startOnFirstFrame = true;
    tween.Play();
    return tween;
}

} // namespace

void Popup::Initialize() {
    Owner().SetActive(false);
    CG().alpha = 0;
    _state = State::Hidden;
}

bool Popup::Show(const ValueList& inData, PopupClosed callback) {
    _callback = std::move(callback);
    if (_state != State::Hidden)
        return false;
    _state = State::Showing;
    Owner().SetActive(true);

    Object& container = animContainer->Owner();
    PlayAtOnce(UIAnimation::Alpha(Owner(), 0, 1, animDuration), UIAnimation::Style::EaseOut);
    PlayAtOnce(UIAnimation::ScaleX(container, 0, 1, animDuration), UIAnimation::Style::Custom, animCurve);
    PlayAtOnce(UIAnimation::ScaleY(container, 0, 1, animDuration), UIAnimation::Style::Custom, animCurve)
        .OnAnimationFinished.Add(Bind(this, [this](Object&) { _state = State::Shown; }));
    OnShowing(inData);
    return true;
}

void Popup::Hide(bool cancelled, ValueList outData) {
    // A second call during the fade is ignored, so the first call's `cancelled` and `outData` are
    // the ones reported.
    if (_state == State::Hidden || _state == State::Hidding)
        return;
    if (_state == State::Showing) {
        // The scale-in's finish handler would otherwise set the state to Shown in the middle of
        // the fade. Destroyed tweens raise no finish signal.
        UIAnimation::DestroyAllAnimations(Owner());
        UIAnimation::DestroyAllAnimations(animContainer->Owner());
    }
    _state = State::Hidding;
    PlayAtOnce(UIAnimation::Alpha(Owner(), 1, 0, animDuration), UIAnimation::Style::EaseOut)
        .OnAnimationFinished.Add(Bind(this, [=, this](Object&) { FinishHiding(cancelled, outData); }));
}

void Popup::FinishHiding(bool cancelled, const ValueList& outData) {
    _state = State::Hidden;
    Owner().SetActive(false);
    // A copy, since the callback may show the popup again with another.
    PopupClosed{_callback}(cancelled, outData);
    OnHiding();
}

} // namespace Pelko
