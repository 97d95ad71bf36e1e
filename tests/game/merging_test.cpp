/*
 * Places balls directly in a launched game and checks what their contacts lead to: merged numbers,
 * score, the win panel, the combo animation, and the balls' faces and colours. Most tests put a
 * touching pair on the floor with PutPair(), let a few frames pass with Settle() so that the merge
 * can happen, and then read the round's score and the numbers still in play. The last test
 * measures the drawn picture itself.
 */
#include "game/game_test.h"
#include "game/plus_manager.h"

#include <cmath>

namespace {

using engine::Ref;

class Merging : public GameTest {
protected:
    void SetUp() override { LaunchToGame(); }

    /// Two balls of a number that touch side by side on the floor, centred on x.
    static Vec2 PutPair(int number, float x) {
        Ball& left = PutOnFloor(number, x);
        const float radius = RadiusOf(left);
        // The radius is known only once a ball exists, so the left one is made at x and then
        // moved. The centres end 1.9 radii apart, less than the 2 at which circles just touch, so
        // the pair overlaps.
        left.Owner().SetWorldPosition({x - radius * 0.95f, floorY + radius});
        PutOnFloor(number, x + radius * 0.95f);
        return {x, floorY + radius};
    }

    /// Runs frames until no merge is waiting for its pass.
    void Settle(int frames = 3) { Frames(frames); }
};

struct PairCase {
    int number;
    // The power of two that makes the number: 8 is 2 to the 3rd and scores 3.
    int points;
};

class MergingPairs : public Merging, public WithParamInterface<PairCase> {};

TEST_P(MergingPairs, MakeTheNextNumberBetweenThemAndScoreItsPower) {
    const auto [number, points] = GetParam();
    const Vec2 middle = PutPair(number, 0.4f);
    Settle();

    ASSERT_THAT(NumbersInPlay(), ElementsAre(number * 2));
    EXPECT_EQ(Round().score, points);
    EXPECT_NEAR(BallsInPlay()[0]->Owner().WorldPosition().x, middle.x, 0.05f);
    EXPECT_THAT(Logged(fmt::format("ballType {}", points)), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Numbers, MergingPairs,
                         Values(PairCase{2, 1}, PairCase{8, 3}, PairCase{64, 6}, PairCase{1024, 10}),
                         [](const auto& test) { return fmt::format("Of{}", test.param.number); });

TEST_F(Merging, TwoPairsInOneStepEachMakeTheirOwnBallAtTheirOwnPointAndScore) {
    const Vec2 left = PutPair(8, -1.8f);
    const Vec2 right = PutPair(8, 1.8f);
    Settle();

    // An assertion that stops the test, since xs[0] and xs[1] below need two balls.
    ASSERT_THAT(NumbersInPlay(), ElementsAre(16, 16));
    std::vector<float> xs;
    for (const Ref<Ball>& ball : BallsInPlay())
        xs.push_back(ball->Owner().WorldPosition().x);
    std::ranges::sort(xs);
    EXPECT_NEAR(xs[0], left.x, 0.05f);
    EXPECT_NEAR(xs[1], right.x, 0.05f);
    EXPECT_EQ(Round().score, 6);
}

TEST_F(Merging, PairsOfDifferentNumbersInOneStepBothScore) {
    PutPair(4, -1.8f);
    PutPair(16, 1.6f);
    Settle();

    EXPECT_THAT(NumbersInPlay(), ElementsAre(8, 32));
    EXPECT_EQ(Round().score, 2 + 4);
}

TEST_F(Merging, AThirdBallOfTheNumberStaysWhenAPairMerges) {
    const engine::Ref<Ball> first = PutOnFloor(2, -0.25f);
    PutOnFloor(2, 0.25f);
    Put(2, {0, floorY + 0.7f});
    Settle();

    EXPECT_EQ(Round().score, 1);
    EXPECT_THAT(NumbersInPlay(), UnorderedElementsAre(2, 4));
    // Holds both when the first ball is already gone and when it is only marked with willDestroy;
    // either way it was one of the merged pair.
    EXPECT_FALSE(first && !first->willDestroy);
}

TEST_F(Merging, TwoWinningBallsScoreOnceEndTheRoundAndMakeNoBall) {
    PutPair(2048, 0);
    Settle();

    EXPECT_THAT(NumbersInPlay(), IsEmpty());
    EXPECT_EQ(Round().score, 11);
    EXPECT_TRUE(IsActive("WinPanel"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Merging, BigNumbersPlayTheCombo) {
    const Ref<Animator> combo = PlusManager::Instance()->progressAnimator;
    PutPair(64, 0);
    Settle();
    EXPECT_NE(combo->CurrentState(), PlusManager::comboState);

    // The first pair left a 128 near the same spot, so three of them can meet here. Whichever two
    // merge, it is a merge of 128s, the case that must start the combo.
    PutPair(128, 0);
    Settle();
    EXPECT_EQ(combo->CurrentState(), PlusManager::comboState);
}

TEST_F(Merging, AFallingBallKeepsItsFallingFaceUntilItTouchesSomething) {
    Ball& ball = Put(32, {0, 2});
    Frames(10);
    EXPECT_EQ(ball.ballImage->sprite, ball.fallImage);
    Drive().Until([&] { return !ball.isFalling; }, "the ball to land");
    Wait(ball.blinkDuration + 0.1);
    EXPECT_NE(ball.ballImage->sprite, ball.fallImage);
}

TEST_F(Merging, AboveTheZoneAKnockFromABallTurnsBothRedButTheFrameDoesNot) {
    Ball& upper = Put(4, {0, 12});
    Frames(30);
    // Starts at rest just below a ball that has been falling for 30 frames, so the upper one
    // catches up and knocks it. The ball by the wall has its centre only 0.25 from innerWall and
    // meets the frame instead.
    Ball& lower = Put(8, upper.Owner().WorldPosition() - Vec2(0, 1.2f));
    Ball& byWall = Put(4, {3.0f, 10});
    Drive().Until([&] { return !upper.isFalling && !byWall.isFalling; }, "the knocks");

    const Color red{1, 0, 0, 1};
    EXPECT_EQ(upper.ballImage->color, red);
    EXPECT_EQ(lower.ballImage->color, red);
    EXPECT_TRUE(upper.collisionBlinkActive || upper.ballImage->sprite == upper.eyesClosedImage);
    EXPECT_EQ(byWall.ballImage->color, Color::White());
}

/// The relative luminance of a colour on the screen, from 0 for black to 1 for white.
double Luminance(Color colour) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it. A channel
    // of 0.5 becomes about 0.21.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

TEST_F(Merging, AnOutsideBallOfEveryNumberKeepsItsNumberLegibleOnTheRed) {
    struct Placed {
        int number;
        Vec2 at;
    };
    const std::vector<Placed> balls{{2048, {-2.0f, -3.8f}}, {1024, {0.4f, -3.8f}}, {512, {2.3f, -3.8f}},
                                    {256, {-2.2f, -1.6f}},  {128, {-0.3f, -1.6f}}, {64, {1.5f, -1.6f}},
                                    {32, {-2.4f, 0.5f}},    {16, {-1.0f, 0.5f}},   {8, {0.3f, 0.5f}},
                                    {4, {1.4f, 0.5f}},      {2, {2.4f, 0.5f}}};
    std::vector<Ref<Ball>> made;
    for (const auto& [number, at] : balls) {
        Ball& ball = Put(number, at);
        // Keeps the ball from falling or merging before the picture is taken. BallsInPlay() skips
        // such balls, which is why the test keeps its own list.
        ball.Owner().Get<Body>()->SetSimulated(false);
        ball.ToggleRed(false);
        made.push_back(ball);
    }
    Frames(2);
    const Bitmap screen = Drive().Screenshot();
    // orthographicSize is half the height of the view: at size 10, a picture 1920 pixels high has
    // 96 pixels to a unit.
    const float pixelsPerUnit = static_cast<float>(screen.Pixels().y) / (2 * Camera::Main()->orthographicSize);

    for (const Ref<Ball>& ball : made) {
        ASSERT_EQ(ball->ballImage->color, Color(1, 0, 0, 1)) << "The face shows the warning.";
        // Most of a ball is its face; the brightest few pixels are the number's fill.
        const Vec2 centre = Camera::Main()->WorldToScreen(ball->Owner().WorldPosition());
        const float radius = RadiusOf(*ball) * 0.8f * pixelsPerUnit;
        std::vector<double> disc;
        // Screen points count y upwards but the bitmap's rows count down, so the row is mirrored:
        // at a height of 1920, y 0 reads row 1919.
        for (int y = static_cast<int>(centre.y - radius); y <= static_cast<int>(centre.y + radius); ++y)
            for (int x = static_cast<int>(centre.x - radius); x <= static_cast<int>(centre.x + radius); ++x)
                if (glm::distance(Vec2(x, y), centre) <= radius)
                    disc.push_back(Luminance(screen.At(x, screen.Pixels().y - 1 - y)));
        std::ranges::sort(disc);
        // The median stands for the face and the 98th percentile for the number's fill: of 10000
        // sorted samples, those at 5000 and 9800. A face of pure red has a luminance of 0.2126, so
        // the contrast of 3.5 below asks for a fill of about 0.87, more than the 0.6 checked
        // first.
        const double face = disc[disc.size() / 2], fill = disc[disc.size() * 98 / 100];
        EXPECT_GT(fill, 0.6) << "The number of the ball " << ball->thisBallNo << " stays white.";
        // The contrast of the two as the web's accessibility guidelines measure it.
        EXPECT_GE((fill + 0.05) / (face + 0.05), 3.5) << "The number of the ball " << ball->thisBallNo;
    }
}

} // namespace
