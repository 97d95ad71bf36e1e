#include "game/balls_to_rt.h"
#include "game/game_test.h"

namespace {

using engine::Ref;

class Overlay : public GameTest {
protected:
    static Ref<BallsToRT> Path() { return Scenes::FindFirst<BallsToRT>(); }
    static Ref<Object> BallsCamera() { return Scenes::Find("BallsCamera"); }
    static LayerMask Front() { return MaskOf(*Layers::Find(BallsToRT::ballsLayer)); }

    /// The largest difference in any channel of any pixel of two pictures of one size, from 0 to 1.
    static float Difference(const Bitmap& a, const Bitmap& b) {
        float most = 0;
        for (int y = 0; y < a.Pixels().y; ++y)
            for (int x = 0; x < a.Pixels().x; ++x) {
                const Color p = a.At(x, y), q = b.At(x, y);
                most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            }
        return most;
    }
};

struct FrameRateCase {
    double frameSeconds;
    bool fallsBack;
};

class OverlayFrameRates : public Overlay, public WithParamInterface<FrameRateCase> {};

TEST_P(OverlayFrameRates, FallBackForGoodBelowFortyFiveFramesASecond) {
    LaunchToGame();
    Drive().SetFrameSeconds(GetParam().frameSeconds);
    Wait(2.5);
    Drive().SetFrameSeconds(1.0 / 60);
    Wait(0.5);

    const bool fellBack = GetParam().fallsBack;
    EXPECT_EQ(static_cast<bool>(Path()), !fellBack);
    EXPECT_EQ(static_cast<bool>(BallsCamera()), !fellBack);
    EXPECT_EQ(IsActive(BallsToRT::overlayName), !fellBack);
    EXPECT_EQ((Camera::Main()->cullingMask & Front()) != 0, fellBack);
    EXPECT_THAT(Logged("Low performance Device"), SizeIs(fellBack ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Devices, OverlayFrameRates,
                         Values(FrameRateCase{1.0 / 60, false}, FrameRateCase{1.0 / 46, false},
                                FrameRateCase{1.0 / 40, true}),
                         [](const auto& test) {
                             return fmt::format("At{}Fps", static_cast<int>(std::round(1 / test.param.frameSeconds)));
                         });

TEST_F(Overlay, FollowsTheScreenSizeWhilePlaying) {
    LaunchToGame();
    Drive().Resize({1080, 2340});
    EXPECT_EQ(Path()->rt->Pixels(), Size(1080, 2340));
    EXPECT_EQ(BallsCamera()->Get<Camera>()->targetTexture, Path()->rt);
    EXPECT_THAT(Logged("[BallsToRT] Created RT 'Balls_RT' 1080x2340 format=B5G5R5A1"), SizeIs(1));
}

TEST_F(Overlay, AResizeOnAnEndPanelKeepsTheBallsOnTheScreen) {
    LaunchToGame();
    Put(8, {0, 0});
    Round().Lose();
    Frames();
    Drive().Resize({1536, 2048});
    Frames(2);
    EXPECT_FALSE(BallsCamera()->Get<Camera>()->targetTexture);
    EXPECT_FALSE(IsActive(BallsToRT::overlayName));
}

TEST_F(Overlay, ThePictureIsTheSameThroughTheOverlayAndWithout) {
    LaunchToGame();
    int number = 32;
    for (const float x : {-2.3f, -0.8f, 0.9f, 2.2f})
        PutOnFloor(number *= 2, x);
    Put(16, {0.2f, 1});
    Wait(1.5);
    Time::SetScale(0);
    Frames();
    const Bitmap throughOverlay = Drive().Screenshot();

    // The end of a round draws the balls straight on the screen.
    Round().DisableFrontCamera();
    Frames();
    const Bitmap straight = Drive().Screenshot();
    // No more than rounding apart: in particular no dark fringe where a ball's edge meets the clear texture.
    EXPECT_LE(Difference(throughOverlay, straight), 4.0f / 255);
}

TEST_F(Overlay, ThePictureIsTheSameThroughTheOverlayAndAfterItsFallback) {
    LaunchToGame();
    // A slow device: its check of the frame rate is still under way at the first picture.
    Drive().SetFrameSeconds(1.0 / 40);
    int number = 16;
    std::vector<Ref<Body>> balls;
    for (const float x : {-2.4f, -1.0f, 0.6f, 2.3f})
        balls.push_back(PutOnFloor(number *= 2, x).Owner().Get<Body>());
    Wait(0.5);
    // Held where they are, so that only the way they are drawn changes while time runs on to the fallback.
    for (const Ref<Body>& ball : balls)
        ball->SetSimulated(false);
    Frames();
    ASSERT_TRUE(Path());
    const Bitmap throughOverlay = Drive().Screenshot();

    Wait(1.5);
    ASSERT_FALSE(Path());
    EXPECT_LE(Difference(throughOverlay, Drive().Screenshot()), 4.0f / 255);
}

} // namespace
