/*
 * Drives popups frame by frame through opening, closing and destruction, and checks state, alpha,
 * scale and the closing callback along the way. The fixture launches an empty scene and spawns one
 * popup, and each test decides whether to initialise it. Closing callbacks store a snapshot,
 * because the popup no longer exists when most checks run. The last test covers the shake, pulse
 * and twist effects in the same scene.
 */
#include "support/app_test.h"
#include "ui/popup.h"

namespace {

using State = Popup::State;

class Popups : public AppTest {
protected:
    struct Closing {
        bool cancelled;
        ValueList outData;
        bool wasActive;
        bool wasAlive;
        Vec2 containerScale;
    };

    Popup& MakePopup(float duration = 0.5f) {
        return Spawn<Popup>([duration](Popup& made) {
            made.animDuration = duration;
            // With a linear curve the scale equals the share of the duration that has passed, so
            // 0.25 s of 0.5 s gives 0.5.
            made.animCurve = [](float t) { return t; };
            made.animContainer = made.Owner().AddChild("Container").Add<RectTransform>();
        });
    }

    // The references are taken now and read when the popup closes, which shows whether the object
    // is still alive then. The closings list is captured by reference, so it must outlive the
    // callback.
    static Popup::PopupClosed Recorder(Popup& watched, std::vector<Closing>& closings) {
        const engine::Ref<Object> object = watched.Owner(), container = watched.animContainer->Owner();
        return [&closings, object, container](bool cancelled, const ValueList& outData) {
            closings.push_back(
                {cancelled, outData, object->IsActiveSelf(), static_cast<bool>(object), container->scale});
        };
    }

    // Counts sixty frames to the second: Play(0.25f) runs 15 frames and Play(0.3f) runs 18.
    void Play(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    // The comma makes the launch happen before the popup is spawned. The two members below read
    // popup, so it has to stay declared ahead of them.
    Popup& popup = (LaunchEmpty(), MakePopup());
    Object& container = popup.animContainer->Owner();
    const engine::Ref<Object> dialog = popup.Owner();
};

TEST_F(Popups, OpenWithAFadeAndAScaleAndReportOnceFadedOut) {
    popup.Initialize();
    EXPECT_EQ(popup.state(), State::Hidden);
    EXPECT_FALSE(dialog->IsActiveSelf());
    EXPECT_EQ(popup.CG().alpha, 0);

    std::vector<Closing> closings;
    EXPECT_TRUE(popup.Show({}, Recorder(popup, closings)));
    EXPECT_EQ(popup.state(), State::Showing);
    EXPECT_TRUE(dialog->IsActiveSelf());
    EXPECT_EQ(container.scale, Vec2(0));
    Play(0.25f);
    // Halfway through, the scale is at 0.5 but the alpha is already beyond it, so the fade does
    // not simply follow the curve.
    EXPECT_GT(popup.CG().alpha, 0.5f);
    EXPECT_NEAR(container.scale.y, 0.5f, 1e-3);
    Play(0.3f);
    EXPECT_EQ(popup.state(), State::Shown);
    EXPECT_EQ(popup.CG().alpha, 1);
    EXPECT_EQ(container.scale, Vec2(1));

    popup.Hide(true, {std::string("picked"), 3});
    EXPECT_EQ(popup.state(), State::Hidding);
    Play(0.3f);
    EXPECT_THAT(closings, IsEmpty());
    // Closing fades only; the scale stays at its full size.
    EXPECT_EQ(container.scale, Vec2(1));
    Play(0.3f);
    ASSERT_EQ(closings.size(), 1U);
    EXPECT_TRUE(closings[0].cancelled);
    ASSERT_EQ(closings[0].outData.size(), 2U);
    EXPECT_EQ(*closings[0].outData[0].As<std::string>(), "picked");
    // The callback comes after the dialog is put away, and before it is destroyed.
    EXPECT_FALSE(closings[0].wasActive);
    EXPECT_TRUE(closings[0].wasAlive);
    Frames();
    EXPECT_FALSE(dialog);
}

TEST_F(Popups, ShownAgainOnlyTakeTheNewerCallback) {
    std::vector<Closing> first;
    std::vector<Closing> second;
    popup.Initialize();
    EXPECT_TRUE(popup.Show({}, Recorder(popup, first)));
    Play(0.6f);
    // False means that the popup was already up. The call still replaces the callback, so only the
    // second list gets an entry.
    EXPECT_FALSE(popup.Show({}, Recorder(popup, second)));
    EXPECT_EQ(popup.state(), State::Shown);
    popup.Hide(false);
    Play(0.6f);
    EXPECT_THAT(first, IsEmpty());
    ASSERT_EQ(second.size(), 1U);
    EXPECT_FALSE(second[0].cancelled);
}

TEST_F(Popups, CutShortFadeOutFromFullAndKeepTheScaleReached) {
    std::vector<Closing> closings;
    popup.Initialize();
    popup.Show({}, Recorder(popup, closings));
    Play(0.25f);
    const Vec2 reached = container.scale;
    popup.Hide(true);
    // Hiding halfway through the opening sets the alpha to full at once, while the scale stops
    // where it was, near 0.5.
    EXPECT_EQ(popup.CG().alpha, 1);
    Play(0.2f);
    EXPECT_EQ(container.scale, reached);
    // A second hide during the fade is lost, with its flag.
    popup.Hide(false);
    // This makes 0.6 s since the first hide but only 0.4 s since the second, so a fade of 0.5 s
    // that had been restarted would not have ended yet.
    Play(0.4f);
    ASSERT_EQ(closings.size(), 1U);
    EXPECT_TRUE(closings[0].cancelled);
    // The popup is gone by now, with its container.
    EXPECT_EQ(closings[0].containerScale, reached);
}

TEST_F(Popups, OfNoLengthFinishEachWayInOneFrame) {
    Popup& instant = MakePopup(0);
    std::vector<Closing> closings;
    instant.Initialize();
    instant.Show({}, Recorder(instant, closings));
    Frames();
    EXPECT_EQ(instant.state(), State::Shown);
    instant.Hide(false);
    Frames();
    EXPECT_EQ(closings.size(), 1U);
}

// Without Initialize, Show returns false as for a popup already shown, but it still takes the
// callback.
TEST_F(Popups, NeverInitialisedCountAsShownYetCloseNormally) {
    std::vector<Closing> closings;
    EXPECT_FALSE(popup.Show({}, Recorder(popup, closings)));
    popup.Hide(false);
    Play(0.6f);
    EXPECT_EQ(closings.size(), 1U);
    Frames();
    EXPECT_FALSE(dialog);
}

TEST_F(Popups, EffectsSwingToTheirForceAndComeBackToWhereTheyStarted) {
    auto& base = Spawn<UIBaseBehaviour>([](UIBaseBehaviour& ui) { ui.Owner().Add<RectTransform>(); });
    Object& object = base.Owner();
    RectTransform& rect = *object.GetRect();
    // Starting away from zero tells a return to the start apart from a reset to zero.
    rect.anchoredPosition.x = 20;

    base.Shake(20, 3, 8, 0.1f);
    base.Pulse(Vec2(1), 2, 1.5f, 0.2f);
    // Without swings the twist goes out to the left and then jumps to the right before it comes back.
    base.Twist(0, 10, 0.1f);
    Vec2 x{20, 20};
    Vec2 scale{1, 1};
    Vec2 rotation{0, 0};
    // Keeps the lowest value seen in x and the highest in y. Each range starts at the resting
    // value.
    const auto widen = [](Vec2& range, float value) { range = {std::min(range.x, value), std::max(range.y, value)}; };
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        widen(x, rect.anchoredPosition.x);
        widen(scale, object.scale.y);
        widen(rotation, object.rotation);
    }
    // The shake reaches 8 to either side of 20, so 12 and 28. The three effects can run together
    // because they move position, scale and rotation.
    EXPECT_NEAR(x.x, 12, 1e-3);
    EXPECT_NEAR(x.y, 28, 1e-3);
    EXPECT_NEAR(scale.y, 1.5f, 1e-3);
    EXPECT_NEAR(rotation.x, -10, 1e-3);
    EXPECT_GT(rotation.y, 8);

    EXPECT_NEAR(rect.anchoredPosition.x, 20, 1e-3);
    EXPECT_NEAR(object.scale.x, 1, 1e-3);
    EXPECT_NEAR(object.scale.y, 1, 1e-3);
    EXPECT_NEAR(object.rotation, 0, 1e-3);
}

} // namespace
