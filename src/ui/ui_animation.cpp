/*
 * Moves one value of an object from a start to an end over time. The factories find or add a tween
 * and configure it, but the caller must still call `Play`, which looks up the components, checks
 * them and applies the start settings. `OnUpdate` then advances the clock and writes the value
 * each frame. At the end, `Finish` either plays the next round or removes the tween if asked and
 * raises the finish signal.
 */
#include "ui/ui_animation.h"

#include "core/util/utilities.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Pelko {
namespace {

std::string_view NameOf(UIAnimation::Type type) {
    // Must keep the order of `Type`, since the enum's value is the index.
    constexpr std::array names{"PositionX", "PositionY", "ScaleX", "ScaleY", "RotationZ",
                               "Width",     "Height",    "Color",  "Alpha"};
    return names.at(static_cast<std::size_t>(type));
}

Color Mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace

void UIAnimation::OnStart() {
    _objectName = Owner().name;
    if (playOnStart)
        Play();
}

void UIAnimation::Play() {
    Init();
    if (!Check())
        return;
    if (useCurrentFrom)
        SetFromValue();
    // Comes before the delay, so the object already holds its start value while it waits.
    if (startOnFirstFrame)
        UpdateAnimation(0);
    // A looping tween comes through here for every round, so the delay repeats each time.
    if (startDelay > 0)
        StartRoutine(PlayAnimationAfterDelay(startDelay));
    else
        PlayAnimation();
}

bool UIAnimation::DrivesRect() const {
    return type == Type::PositionX || type == Type::PositionY || type == Type::Width || type == Type::Height;
}

void UIAnimation::Init() {
    _rectT = Owner().GetRect();
    _graphic = Owner().Get<Graphic>();
    _canvasGroup = Owner().Get<CanvasGroup>();
    if (type == Type::Alpha && !_canvasGroup) {
        _canvasGroup = Owner().Add<CanvasGroup>();
        // A group added only for the fade should not start to block the pointer. The flag below
        // lets `DestroyAnimation` remove this group again, while one that was already there stays.
        _canvasGroup->blocksPointer = false;
        _canvasGroupAdded = true;
    }
}

// Scale and rotation need no check, as they live on the object itself.
bool UIAnimation::Check() const {
    const std::string_view missing = DrivesRect() && !_rectT                ? "RectTransform"
                                     : type == Type::Color && !_graphic     ? "Graphic"
                                     : type == Type::Alpha && !_canvasGroup ? "CanvasGroup"
                                                                            : "";
    if (!missing.empty())
        Log::Error("[UIAnimation] Cannot play {} animation on GameObject {}: There is no {} component.", NameOf(type),
                   _objectName, missing);
    return missing.empty();
}

// Returns a reference, so that the same switch serves reading the start value and writing the
// current one. Callers must handle Color beforehand, since it is no single float and would fall
// into the alpha default. The component pointers must have passed `Check`.
float& UIAnimation::DrivenValue() const {
    switch (type) {
    case Type::PositionX: return _rectT->anchoredPosition.x;
    case Type::PositionY: return _rectT->anchoredPosition.y;
    case Type::ScaleX: return Owner().scale.x;
    case Type::ScaleY: return Owner().scale.y;
    case Type::RotationZ: return Owner().rotation;
    case Type::Width: return _rectT->sizeDelta.x;
    case Type::Height: return _rectT->sizeDelta.y;
    default: return _canvasGroup->alpha;
    }
}

void UIAnimation::SetFromValue() {
    if (type == Type::Color)
        fromColor = _graphic->color;
    else
        fromValue = DrivenValue();
}

Task<> UIAnimation::PlayAnimationAfterDelay(float delay) {
    co_await GameSeconds(delay);
    PlayAnimation();
}

void UIAnimation::PlayAnimation() {
    _elapsedTime = 0;
    _isPlaying = true;
}

void UIAnimation::OnUpdate() {
    if (!_isPlaying || _isDestroyed)
        return;
    _elapsedTime += Time::Delta();
    // The last step may overshoot: at 0.52 of a duration of 0.5, `GetLerpT` caps the time, so t is
    // exactly 1 before `Finish` runs.
    UpdateAnimation(_elapsedTime);
    if (_elapsedTime >= duration)
        Finish();
}

void UIAnimation::Finish() {
    _isPlaying = false;
    if (loopType == LoopType::Reverse) {
        // After a round from 0 to 1 the ends are swapped and the next runs from 1 to 0, so the
        // start must no longer be read from the object.
        useCurrentFrom = false;
        Utilities::SwapValue(fromValue, toValue);
        Utilities::SwapValue(fromColor, toColor);
    }
    // Leaves before the removal and the signal, so a looping tween reaches neither.
    if (loopType != LoopType::None)
        return Play();
    // Comes before the signal, so a handler that asks for a tween of the same type gets a new one
    // instead of this finished one.
    if (destroyOnFinish)
        DestroyAnimation();
    OnAnimationFinished(Owner());
}

float UIAnimation::GetLerpT(float time) const {
    // A zero duration counts as complete, which avoids dividing by zero; even `UpdateAnimation(0)`
    // then applies the end of the curve.
    const float t = duration == 0 ? 1 : std::min(time, duration) / duration;
    switch (style) {
    case Style::EaseIn: return Ease::In(t);
    case Style::EaseOut: return Ease::Out(t);
    case Style::Custom: return animationCurve(t);
    default: return t;
    }
}

void UIAnimation::UpdateAnimation(float time) {
    const float t = GetLerpT(time);
    // A custom curve may leave the range from 0 to 1. Colours are held within it, while other
    // values follow: from 0 to 1 with t = 1.1 gives 1.1, which lets a scale-in overshoot and
    // settle.
    if (type == Type::Color)
        _graphic->color = Mix(fromColor, toColor, std::clamp(t, 0.0f, 1.0f));
    else if (type == Type::Alpha && !_canvasGroup)
        Log::Error("Canvas Group Null: {}", _objectName);
    else
        DrivenValue() = std::lerp(fromValue, toValue, t);
}

void UIAnimation::DestroyAnimation() {
    _isDestroyed = true;
    Destroy();
    if (_canvasGroupAdded && _canvasGroup)
        _canvasGroup->Destroy();
}

// A reused tween keeps whatever the factories don't set, such as its style, loop type, delay and
// finish handlers.
UIAnimation& UIAnimation::GetUIAnimation(Object& object, Type type) {
    for (const Ref<UIAnimation>& tween : object.GetAll<UIAnimation>())
        if (!tween->_isDestroyed && tween->type == type)
            return *tween;
    auto& tween = object.Add<UIAnimation>();
    tween.type = type;
    return tween;
}

// Only looks, and answers null when there is no such tween.
Ref<UIAnimation> UIAnimation::GetAnimation(const Object& object, Type animType) {
    for (const Ref<UIAnimation>& tween : object.GetAll<UIAnimation>())
        if (tween->type == animType)
            return tween;
    return nullptr;
}

std::vector<Ref<UIAnimation>> UIAnimation::GetAnimationsById(const Object& object, std::string_view id) {
    std::vector<Ref<UIAnimation>> tweens = object.GetAll<UIAnimation>();
    std::erase_if(tweens, [&](const Ref<UIAnimation>& tween) { return tween->id != id; });
    return tweens;
}

void UIAnimation::PlayAllById(const Object& object, std::string_view animationId) {
    std::ranges::for_each(GetAnimationsById(object, animationId), &UIAnimation::Play);
}

void UIAnimation::StopAllById(const Object& object, std::string_view animationId) {
    std::ranges::for_each(GetAnimationsById(object, animationId), &UIAnimation::Stop);
}

// Raises no finish signal and leaves the values where they are. `Popup::Hide` relies on this to
// break off an opening.
void UIAnimation::DestroyAllAnimations(const Object& object) {
    std::ranges::for_each(object.GetAll<UIAnimation>(), &UIAnimation::DestroyAnimation);
}

UIAnimation& UIAnimation::CreateUIAnimation(Object& object, Type type, float duration, bool useCurrentFrom) {
    UIAnimation& tween = GetUIAnimation(object, type);
    tween.duration = duration;
    tween.useCurrentFrom = useCurrentFrom;
    tween.destroyOnFinish = true;
    return tween;
}

UIAnimation& UIAnimation::CreateAnimation(Type type, Object& object, bool useCurrentFrom, float from, float to,
                                          float duration) {
    UIAnimation& tween = CreateUIAnimation(object, type, duration, useCurrentFrom);
    // With `useCurrentFrom`, the given `from` is ignored, and `Play` reads the start from the
    // object.
    if (!useCurrentFrom)
        tween.fromValue = from;
    tween.toValue = to;
    return tween;
}

UIAnimation& UIAnimation::CreateColorAnimation(Object& object, bool useCurrentFrom, engine::Color from,
                                               engine::Color to, float duration) {
    UIAnimation& tween = CreateUIAnimation(object, Type::Color, duration, useCurrentFrom);
    if (!useCurrentFrom)
        tween.fromColor = from;
    tween.toColor = to;
    return tween;
}

UIAnimation& UIAnimation::Color(Graphic& graphic, engine::Color to, float duration) {
    // The empty colour is only a filler, since the start is taken from the graphic.
    return CreateColorAnimation(graphic.Owner(), true, {}, to, duration);
}

UIAnimation& UIAnimation::Color(Graphic& graphic, engine::Color from, engine::Color to, float duration) {
    return CreateColorAnimation(graphic.Owner(), false, from, to, duration);
}

} // namespace Pelko
