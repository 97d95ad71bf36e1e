#include "game/game_test.h"

#include <random>

namespace {

using engine::Ref;

class OutsideCount : public GameTest {
protected:
    void SetUp() override { LaunchToGame(); }

    static int LiveBallsOutside() {
        int outside = 0;
        for (const Ref<Ball>& ball : BallsInPlay())
            outside += ball->inbox ? 0 : 1;
        return outside;
    }

    /// What must hold after every frame of a round.
    void Check() {
        if (Round().IsRoundOver())
            return;
        ASSERT_EQ(Round().ballsOnLosePos, LiveBallsOutside()) << "at frame " << Time::Frame();
        ASSERT_EQ(Round().loseTimerHandle.IsRunning(), Round().ballsOnLosePos > 0) << "at frame " << Time::Frame();
    }

    void Step(const std::function<void()>& act) {
        act();
        Check();
    }

    /// Plays the round out as a player who drops at random, and answers the number of drops.
    int PlayRandomly(std::uint32_t botSeed) {
        std::mt19937 random(botSeed);
        std::uniform_real_distribution<float> anywhere(-3.2f, 3.2f);
        int drops = 0;
        while (!Round().IsRoundOver()) {
            while (!Spawner().ballOnSpawner && !Round().IsRoundOver())
                Step([&] { Frames(); });
            const float x = anywhere(random);
            Step([&] { Drive().Press(AimPoint(Spawner().Owner().WorldPosition().x)); });
            for (int frame = 0; frame < 20; ++frame)
                Step([&] { Drive().MoveTo(AimPoint(x)); });
            Step([&] { Drive().Release(); });
            ++drops;
            if (HasFatalFailure())
                return drops;
        }
        return drops;
    }
};

TEST_F(OutsideCount, FollowsTheLiveBallsOutsideTheZoneThroughWholeBotPlayedRounds) {
    for (const std::uint32_t round : {1u, 2u, 3u}) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const int drops = PlayRandomly(round);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_GT(drops, 10);
        EXPECT_TRUE(IsActive("LosePanel"));
        // A round is lost only while a ball lies outside.
        EXPECT_GT(LiveBallsOutside(), 0);
        Tap("RetryButton");
        Drive().UntilScene("Game");
    }
}

TEST_F(OutsideCount, CountsAMergedBallOnlyUntilItEntersAndNeverOnceItIsGone) {
    // A pair merges above the zone: neither is counted any more, and the new ball is, until it falls in.
    const engine::Ref<Ball> left = Put(16, {-0.5f, 9});
    Put(16, {0.5f, 9});
    Step([&] { Frames(3); });
    ASSERT_TRUE(!left || left->willDestroy);
    EXPECT_THAT(NumbersInPlay(), ElementsAre(32));
    EXPECT_EQ(Round().ballsOnLosePos, 1);

    Drive().Until([] { return Round().ballsOnLosePos == 0; }, "the new ball to fall in");
    EXPECT_FALSE(Round().loseTimerHandle.IsRunning());
    EXPECT_FALSE(Round().IsRoundOver());
}

TEST_F(OutsideCount, ABallThatComesBackWithinTheGraceLosesNothing) {
    Ball& ball = Put(4, {0, 2});
    Drive().Until([&] { return ball.inbox; }, "the ball to enter");
    // Thrown out above the zone for a while and then let fall back.
    ball.Owner().SetWorldPosition({0, 12});
    Frames(2);
    ASSERT_EQ(Round().ballsOnLosePos, 1);
    Drive().Until([&] { return ball.inbox; }, "the ball to come back");
    EXPECT_FALSE(Round().IsRoundOver());
    EXPECT_EQ(Round().ballsOnLosePos, 0);
}

TEST_F(OutsideCount, ABallHeldOutsideForTheGraceLosesTheRound) {
    Ball& ball = Put(4, {0, 2});
    Drive().Until([&] { return ball.inbox; }, "the ball to enter");
    // Out beside the container, where it falls for ever.
    ball.Owner().SetWorldPosition({10, 5});
    Wait(2.3);
    EXPECT_FALSE(Round().IsRoundOver());
    Wait(0.4);
    EXPECT_TRUE(Round().IsRoundOver());
    EXPECT_TRUE(IsActive("LosePanel"));
}

} // namespace
