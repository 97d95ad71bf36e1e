/*
 * Drives UIAnimation tweens frame by frame on a bare element and checks the values they write to
 * its transform, image or canvas group. A test gets a tween from a factory or adds the component
 * itself, starts it, runs a number of frames and reads the element back. Nothing moves until
 * frames run, and a finished tween removes itself, so references to one must not be used after its
 * end. Most timings run a little past the expected end so that the last frame is certain to have
 * come.
 */
#include "support/app_test.h"
#include "ui/ui_animation.h"

namespace {

using Type = UIAnimation::Type;
using Style = UIAnimation::Style;

class Tween : public AppTest {
protected:
    // The comma operator makes the launch happen before the spawn, which needs a running app; both
    // run while the fixture is constructed, before the test body.
    Object& element = (LaunchEmpty(), Spawn<RectTransform>().Owner());

    /// Runs frames until that much game time has passed.
    void Play(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
};

TEST_F(Tween, ShapesItsWayByStyle) {
    struct Case {
        Style style;
        Curve curve;
        float halfWay;
        float atEnd;
    };
    // Each tween goes from 0 to 10 in one second. Half-way, easing in gives 10 * 0.5^3 = 1.25 and
    // easing out 10 * (1 - 0.5^3) = 8.75.
    const Case cases[] = {
        {Style::Linear, nullptr, 5, 10},
        {Style::EaseIn, nullptr, 1.25f, 10},
        {Style::EaseOut, nullptr, 8.75f, 10},
        // Only a colour is clamped, so a curve past 1 overshoots.
        {Style::Custom, [](float t) { return 1.2f * t; }, 6, 12},
    };
    for (const Case& c : cases) {
        UIAnimation& tween = UIAnimation::ScaleX(element, 0, 10, 1);
        tween.style = c.style;
        tween.animationCurve = c.curve;
        tween.Play();
        Play(0.5f);
        EXPECT_NEAR(element.scale.x, c.halfWay, 1e-3) << static_cast<int>(c.style);
        // 1.1 s in all, past the end of the one-second tween.
        Play(0.6f);
        EXPECT_NEAR(element.scale.x, c.atEnd, 1e-4) << static_cast<int>(c.style);
        Frames();
    }
}

TEST_F(Tween, OfZeroLengthEndsInItsFirstFrameAndRemovesItself) {
    int finished = 0;
    UIAnimation& tween = UIAnimation::PositionY(element, 40, 0);
    tween.OnAnimationFinished.Add([&](Object& object) {
        EXPECT_EQ(&object, &element);
        ++finished;
    });
    tween.Play();
    // Starting alone writes nothing, even with no duration: the value changes in the next frame.
    EXPECT_EQ(element.GetRect()->anchoredPosition.y, 0);
    EXPECT_TRUE(tween.IsPlaying());

    Frames();
    EXPECT_EQ(element.GetRect()->anchoredPosition.y, 40);
    EXPECT_EQ(finished, 1);
    // The tween is gone one frame after its end, and its handler has not run a second time.
    Frames();
    EXPECT_FALSE(UIAnimation::GetAnimation(element, Type::PositionY));
    EXPECT_EQ(finished, 1);
}

TEST_F(Tween, FactoriesRetargetTheOneLiveTweenOfAType) {
    int finished = 0;
    UIAnimation& first = UIAnimation::Width(element, 100, 1);
    first.OnAnimationFinished.Add([&](Object&) { ++finished; });
    UIAnimation& second = UIAnimation::Width(element, 0, 300, 0.5f);
    second.OnAnimationFinished.Add([&](Object&) { ++finished; });

    // The second call finds the live Width tween and gives it a new start, target and duration
    // instead of adding another. Another type, as ScaleY below, gets a tween of its own.
    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(second.useCurrentFrom);
    EXPECT_EQ(second.toValue, 300);
    const UIAnimation& scale = UIAnimation::ScaleY(element, 2, 1);
    EXPECT_EQ(&scale, UIAnimation::GetAnimation(element, Type::ScaleY).Get());
    second.Play();
    Play(0.6f);
    EXPECT_EQ(element.GetRect()->sizeDelta.x, 300);
    // Both handlers sit on the same tween, so its one finish calls each of them once.
    EXPECT_EQ(finished, 2);

    // One marked for removal is passed over even before the engine has taken it away.
    UIAnimation& doomed = UIAnimation::Height(element, 10, 1);
    doomed.DestroyAnimation();
    EXPECT_NE(&UIAnimation::Height(element, 20, 1), &doomed);
}

TEST_F(Tween, ThatReversesWaitsItsDelayBeforeEachLeg) {
    bool finished = false;
    UIAnimation& tween = UIAnimation::PositionX(element, 0, 50, 0.5f);
    tween.loopType = UIAnimation::LoopType::Reverse;
    tween.startDelay = 0.5f;
    tween.OnAnimationFinished.Add([&](Object&) { finished = true; });
    tween.Play();

    const auto x = [&] { return element.GetRect()->anchoredPosition.x; };
    // The tween rests until 0.5 s, reaches 50 at 1.0, rests there until 1.5 and is back at 0 at
    // 2.0. The samples fall at 0.4, 1.2, 1.4 and 2.1 s.
    Play(0.4f);
    EXPECT_EQ(x(), 0);
    Play(0.8f);
    EXPECT_NEAR(x(), 50, 1e-3);
    Play(0.2f);
    EXPECT_NEAR(x(), 50, 1e-3);
    Play(0.7f);
    EXPECT_NEAR(x(), 0, 1e-3);
    // More round trips pass in these three seconds, and none of them counts as a finish.
    Play(3);
    EXPECT_FALSE(finished);
}

TEST_F(Tween, OfAColourEndsExactlyOnItsTarget) {
    Image& image = element.Add<Image>();
    const Color target = Color::Hex(0x336699).WithAlpha(0.4f);
    UIAnimation& tween = UIAnimation::Color(image, Color::White(), target, 0.3f);
    tween.style = Style::EaseOut;
    tween.Play();
    Play(0.4f);
    // Compared without tolerance: a last step that left a rounding error in a channel would fail
    // here.
    EXPECT_EQ(image.color.r, target.r);
    EXPECT_EQ(image.color.g, target.g);
    EXPECT_EQ(image.color.b, target.b);
    EXPECT_EQ(image.color.a, target.a);
}

TEST_F(Tween, StandsStillWhileTimeIsStopped) {
    UIAnimation::RotationZ(element, 0, 90, 1).Play();
    Time::SetScale(0);
    // Still runs 120 frames, but at scale 0 they carry no game time, so the rotation must not
    // move.
    Play(2);
    EXPECT_EQ(element.rotation, 0);
    Time::SetScale(1);
    Play(1.1f);
    EXPECT_EQ(element.rotation, 90);
}

TEST_F(Tween, OfAlphaBringsItsOwnCanvasGroupAndTakesItAway) {
    Object& plain = Spawn<Image>().Owner();
    UIAnimation::Alpha(plain, 1, 0, 0.2f).Play();
    // The group is there as soon as the tween starts. Asserted, since the next line dereferences
    // it.
    ASSERT_TRUE(plain.Get<CanvasGroup>());
    EXPECT_FALSE(plain.Get<CanvasGroup>()->blocksPointer);
    Play(0.3f);
    EXPECT_FALSE(plain.Get<CanvasGroup>());
    EXPECT_FALSE(plain.Get<UIAnimation>());
}

TEST_F(Tween, WithoutTheComponentItDrivesLogsAndDoesNotStart) {
    struct Case {
        Type type;
        std::string_view name;
        std::string_view missing;
    };
    // An object with neither a RectTransform nor a Graphic, so each type below lacks what it
    // drives.
    Object& bare = Spawn<Component>().Owner();
    for (const Case& c : {Case{Type::PositionX, "PositionX", "RectTransform"},
                          Case{Type::Height, "Height", "RectTransform"}, Case{Type::Color, "Color", "Graphic"}}) {
        // Leaves just this case's error in the log, since the matcher expects exactly one.
        ClearLog();
        UIAnimation& tween = UIAnimation::CreateUIAnimation(bare, c.type, 1, false);
        tween.Play();
        EXPECT_FALSE(tween.IsPlaying());
        // The name is taken when the tween starts, which it has not yet.
        EXPECT_THAT(Logged(LogLevel::Error),
                    ElementsAre(fmt::format("[UIAnimation] Cannot play {} animation on GameObject : There is no {} "
                                            "component.",
                                            c.name, c.missing)));
    }
}

TEST_F(Tween, PlaysAndStopsByIdInComponentOrder) {
    UIAnimation& a = element.Add<UIAnimation>();
    UIAnimation& b = element.Add<UIAnimation>();
    UIAnimation& c = element.Add<UIAnimation>();
    // The two that share an id stand on either side of the other one, so the ordered match below
    // also shows that it is skipped.
    a.id = c.id = "intro";
    b.id = "outro";
    a.type = Type::ScaleX;
    c.type = Type::ScaleY;
    a.toValue = c.toValue = 3;
    a.duration = c.duration = 1;

    EXPECT_THAT(UIAnimation::GetAnimationsById(element, "intro"),
                ElementsAre(engine::Ref<UIAnimation>(a), engine::Ref<UIAnimation>(c)));
    UIAnimation::PlayAllById(element, "intro");
    EXPECT_TRUE(a.IsPlaying() && c.IsPlaying() && !b.IsPlaying());
    Play(0.5f);
    UIAnimation::StopAllById(element, "intro");
    // A second more would have finished both tweens; staying at 1.5, half of the target 3, shows
    // that they stopped.
    Play(1);
    EXPECT_NEAR(element.scale.x, 1.5f, 1e-3);
    EXPECT_NEAR(element.scale.y, 1.5f, 1e-3);
}

} // namespace
