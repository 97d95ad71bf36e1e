#include "game/game_test.h"

#include <random>

namespace {

using engine::Ref;

class Pile : public GameTest {
protected:
    /// What the solver lets two resting bodies sink into each other, and a little more.
    static constexpr float slop = 0.03f;

    /// Drops as a careless player does, one ball as soon as the last has gone.
    void DropAtRandom(int drops, std::uint32_t botSeed) {
        std::mt19937 random(botSeed);
        std::uniform_real_distribution<float> anywhere(-3.2f, 3.2f);
        for (int drop = 0; drop < drops && !Round().IsRoundOver(); ++drop)
            Drive().Drop(anywhere(random));
    }

    static std::vector<Vec2> Positions() {
        std::vector<Vec2> positions;
        for (const Ref<Ball>& ball : BallsInPlay())
            positions.push_back(ball->Owner().WorldPosition());
        return positions;
    }

    /// How deep the deepest ball lies in a wall, the floor or another ball.
    static float DeepestOverlap() {
        const std::vector<Ref<Ball>> balls = BallsInPlay();
        float deepest = 0;
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const Vec2 at = balls[i]->Owner().WorldPosition();
            const float radius = RadiusOf(*balls[i]);
            deepest = std::max({deepest, std::abs(at.x) + radius - innerWall, floorY + radius - at.y});
            for (std::size_t j = i + 1; j < balls.size(); ++j) {
                const float apart = glm::distance(at, balls[j]->Owner().WorldPosition());
                deepest = std::max(deepest, radius + RadiusOf(*balls[j]) - apart);
            }
        }
        return deepest;
    }
};

TEST_F(Pile, ComesToRestInsideTheContainerWithNoBallThroughAnother) {
    for (const std::uint32_t botSeed : {1u, 2u, 3u}) {
        SCOPED_TRACE(fmt::format("bot {}", botSeed));
        LaunchToGame();
        DropAtRandom(90, botSeed);
        ASSERT_FALSE(Round().IsRoundOver());
        ASSERT_THAT(BallsInPlay(), SizeIs(Ge(20u)));

        // Whatever merges the last drops set off are over by now, and the pile has gone still.
        Wait(6);
        EXPECT_LE(DeepestOverlap(), slop);
        const std::vector<Vec2> settled = Positions();
        Wait(1);
        const std::vector<Vec2> later = Positions();
        ASSERT_EQ(later.size(), settled.size());
        for (std::size_t i = 0; i < settled.size(); ++i)
            EXPECT_LE(glm::distance(settled[i], later[i]), 1e-4f) << "ball " << i;
    }
}

} // namespace
