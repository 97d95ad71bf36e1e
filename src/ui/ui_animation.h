#pragma once

#include "core/pelko.h"
#include "engine/base/curve.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelko {

/// Tweens one value of its object, on game time.
class UIAnimation final : public Component {
public:
    enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
    enum class LoopType { None, Repeat, Reverse };
    enum class Style { Linear, EaseIn, EaseOut, Custom };

    /// A label for the by-id operations.
    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    /// Applies the start value as soon as it is played.
    bool startOnFirstFrame = false;
    /// Takes the start value from the object when it is played.
    bool useCurrentFrom = false;
    bool playOnStart = false;
    bool destroyOnFinish = false;
    /// The shape for `Style::Custom`.
    Curve animationCurve;
    float fromValue = 0;
    float toValue = 0;
    engine::Color fromColor;
    engine::Color toColor;

    /// Never heard from a tween that loops or is stopped.
    Signal<Object&> OnAnimationFinished;

    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    void DestroyAnimation();

    /// The object's live tween of that type, added if need be; so an object has at most one of each.
    static UIAnimation& GetUIAnimation(Object& object, Type type);
    static Ref<UIAnimation> GetAnimation(const Object& object, Type animType);
    static std::vector<Ref<UIAnimation>> GetAnimationsById(const Object& object, std::string_view id);
    static void PlayAllById(const Object& object, std::string_view animationId);
    static void StopAllById(const Object& object, std::string_view animationId);
    static void DestroyAllAnimations(const Object& object);

    // The factories answer the tween unstarted, set to remove itself when it finishes.

    static UIAnimation& CreateUIAnimation(Object& object, Type type, float duration, bool useCurrentFrom);
    static UIAnimation& CreateAnimation(Type type, Object& object, bool useCurrentFrom, float from, float to,
                                        float duration);
    static UIAnimation& CreateColorAnimation(Object& object, bool useCurrentFrom, engine::Color from, engine::Color to,
                                             float duration);

    /// `(target, to, duration)` starts from the current value, `(target, from, to, duration)` from the given one.
    template <Type driven> struct Factory {
        UIAnimation& operator()(Object& target, float to, float seconds) const {
            return CreateAnimation(driven, target, true, 0, to, seconds);
        }
        UIAnimation& operator()(Object& target, float from, float to, float seconds) const {
            return CreateAnimation(driven, target, false, from, to, seconds);
        }
    };

    static constexpr Factory<Type::PositionX> PositionX{};
    static constexpr Factory<Type::PositionY> PositionY{};
    static constexpr Factory<Type::ScaleX> ScaleX{};
    static constexpr Factory<Type::ScaleY> ScaleY{};
    static constexpr Factory<Type::RotationZ> RotationZ{};
    static constexpr Factory<Type::Width> Width{};
    static constexpr Factory<Type::Height> Height{};
    static constexpr Factory<Type::Alpha> Alpha{};
    static UIAnimation& Color(Graphic& graphic, engine::Color to, float duration);
    static UIAnimation& Color(Graphic& graphic, engine::Color from, engine::Color to, float duration);

private:
    void OnStart() override;
    void OnUpdate() override;

    void Init();
    bool Check() const;
    void SetFromValue();
    Task<> PlayAnimationAfterDelay(float delay);
    void PlayAnimation();
    void UpdateAnimation(float time);
    float GetLerpT(float time) const;
    void Finish();

    bool DrivesRect() const;
    float& DrivenValue() const;

    float _elapsedTime = 0;
    bool _isPlaying = false;
    bool _isDestroyed = false;
    Ref<RectTransform> _rectT;
    Ref<Graphic> _graphic;
    Ref<CanvasGroup> _canvasGroup;
    bool _canvasGroupAdded = false;
    std::string _objectName;
};

} // namespace Pelko
