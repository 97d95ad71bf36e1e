/*
 * Plays the pointer against a running game to check how the spawner follows it and when a release
 * drops the held ball. Each test starts with a ball on the spawner, steers with Press, MoveTo and
 * Release at points from AimPoint(), and then compares the spawner's position, ballOnSpawner and
 * the balls in play. The order matters: a release can change which ball is held, and with it the
 * limit that applies.
 */
#include "engine/ui/user_interface.h"
#include "game/game_test.h"
#include "game/stay_inside.h"

namespace {

using engine::Ref;

class Aiming : public GameTest {
protected:
    void SetUp() override {
        LaunchToGame();
        UntilBallHeld();
    }

    static Object& Held() { return *Spawner().currentBall; }
    static float LimitOfHeld() { return *StayInside::LimitFor(Held().name); }
};

TEST_F(Aiming, TheSpawnerFollowsThePointerAndDropsWhereItIsReleased) {
    Drive().Press(AimPoint(0));
    for (int frame = 0; frame < 30; ++frame)
        Drive().MoveTo(AimPoint(-1.5f));
    EXPECT_NEAR(Spawner().Owner().WorldPosition().x, -1.5f, 0.02f);

    // Taken before the release, because Held() looks up currentBall anew at each call and would
    // not keep to the dropped ball.
    Object& ball = Held();
    Drive().Release();
    EXPECT_THAT(BallsInPlay(), SizeIs(1));
    EXPECT_NEAR(ball.WorldPosition().x, -1.5f, 0.02f);
    EXPECT_FALSE(Spawner().ballOnSpawner);
    EXPECT_FALSE(Spawner().Line->IsActive());

    // The next ball comes once the wait after the drop is over.
    Wait(Spawner().timeToSpawn + 0.05);
    EXPECT_TRUE(Spawner().ballOnSpawner);
    EXPECT_TRUE(Spawner().Line->IsActive());
}

TEST_F(Aiming, TheSpawnerKeepsUnderABriskFingerAndSettlesWithoutOvershoot) {
    // Across the container in a second, then held still.
    constexpr float from = -2.5f, to = 2.5f;
    constexpr int sweepFrames = 60;
    Drive().Press(AimPoint(from));
    for (int frame = 0; frame < 30; ++frame)
        Drive().MoveTo(AimPoint(from));
    float furthestBehind = 0;
    for (int frame = 1; frame <= sweepFrames; ++frame) {
        const float pointer = from + (to - from) * static_cast<float>(frame) / sweepFrames;
        Drive().MoveTo(AimPoint(pointer));
        // The first six frames are left out, while the spawner is still getting under way. The
        // pointer moves 5 / 60, about 0.083 units a frame, so the bound of 0.26 allows a lag of
        // roughly three frames.
        if (frame > 6)
            furthestBehind = std::max(furthestBehind, pointer - Spawner().Owner().WorldPosition().x);
    }
    // Less than the smallest ball's radius: the held ball stays under the finger.
    EXPECT_LT(furthestBehind, 0.26f);

    float furthest = -innerWall;
    for (int frame = 0; frame < 30; ++frame) {
        Drive().MoveTo(AimPoint(to));
        furthest = std::max(furthest, Spawner().Owner().WorldPosition().x);
    }
    EXPECT_LE(furthest, to + 1e-3f);
    EXPECT_NEAR(Spawner().Owner().WorldPosition().x, to, 0.01f);
}

class ReleasesBeyondTheWalls : public Aiming, public WithParamInterface<float> {};

TEST_P(ReleasesBeyondTheWalls, DropTheBallAtTheSpawnersLimit) {
    const float side = GetParam();
    const float limit = LimitOfHeld();
    Object& ball = Held();
    Drive().Press(AimPoint(0));
    // A flick: the pointer is past the wall before the spawner has followed.
    Drive().MoveTo({side > 0 ? Screen::Extent().x - 1 : 1, AimPoint(0).y});
    Drive().Release();

    ASSERT_THAT(BallsInPlay(), SizeIs(1));
    EXPECT_LE(std::abs(ball.WorldPosition().x), limit + 1e-4f);
    EXPECT_NEAR(ball.WorldPosition().x, side * limit, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sides, ReleasesBeyondTheWalls, Values(-1.0f, 1.0f),
                         [](const auto& test) { return test.param < 0 ? "Left" : "Right"; });

TEST_F(Aiming, AReleaseAboveTheSpawnerKeepsTheBall) {
    // AimPoint() lies a tenth of the screen's height below the spawner, so adding two tenths ends
    // a tenth above it. On a screen 2000 high that is -200 + 400 = 200 pixels above.
    const Vec2 above = AimPoint(0) + Vec2(0, Screen::Extent().y * 0.2f);
    Drive().Press(above);
    Drive().Release();
    EXPECT_TRUE(Spawner().ballOnSpawner);
    EXPECT_THAT(BallsInPlay(), IsEmpty());
}

TEST_F(Aiming, APressThatBeganOnAButtonDropsNothingAndDoesNotSteer) {
    const Vec2 start = Spawner().Owner().WorldPosition();
    Drive().Press(Driver::CentreOf(*Driver::Find("ReloadButton")));
    // Without this the test could pass for another reason, such as a press that missed the button.
    ASSERT_TRUE(UserInterface::PressBeganOnUi());
    for (int frame = 0; frame < 20; ++frame)
        Drive().MoveTo(AimPoint(2));
    Drive().Release();

    EXPECT_TRUE(Spawner().ballOnSpawner);
    EXPECT_THAT(BallsInPlay(), IsEmpty());
    EXPECT_EQ(Spawner().Owner().WorldPosition(), start);
}

TEST_F(Aiming, APressOnAnEndPanelDropsNothing) {
    Round().Lose();
    Frames();
    Drive().Press(AimPoint(1));
    Drive().MoveTo(AimPoint(1));
    Drive().Release();
    EXPECT_TRUE(Spawner().ballOnSpawner);
    EXPECT_THAT(BallsInPlay(), IsEmpty());
}

TEST_F(Aiming, TheLimitsFollowTheHeldBall) {
    Drive().Press(AimPoint(0));
    for (int frame = 0; frame < 60; ++frame)
        Drive().MoveTo(AimPoint(3.2f));
    EXPECT_NEAR(Spawner().Owner().WorldPosition().x, LimitOfHeld(), 1e-4f);
    const float limit = LimitOfHeld();
    Drive().Release();
    Wait(Spawner().timeToSpawn + 0.05);
    // With the pointer released, a smaller limit pulls the spawner in but a larger one does not
    // push it out. From a limit of 2.9, a next ball limited to 2.7 gives 2.7, and one limited to
    // 3.0 leaves it at 2.9.
    EXPECT_NEAR(Spawner().Owner().WorldPosition().x, std::min(limit, LimitOfHeld()), 1e-4f);
}

} // namespace
