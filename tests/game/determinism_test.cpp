/*
 * Plays one fixed script in several fresh launches and compares the score and the balls at the
 * end, with the seed as the only thing that may change the outcome.
 */
#include "game/game_test.h"

namespace {

class Determinism : public GameTest {
protected:
    static constexpr std::string_view script = R"(
        until scene Game
        drop -2.5
        drop 2.8
        drop 0
        drop -1
        wait 0.3
        drop 1.5
        drop 3
        drop -3
        drop 0.4
        wait 4
    )";

    Json PlayTheScript(bool drawn = false) {
        Launch();
        // A capture gives the launch the renderer that a window would, and with it the round's preparation.
        if (drawn)
            Drive().Screenshot();
        Run(script);
        const Json state = Driver::State();
        return {{"score", state["score"]}, {"balls", state["balls"]}};
    }
};

TEST_F(Determinism, TheSameSeedAndScriptGiveTheSameRound) {
    const Json first = PlayTheScript();
    const Json second = PlayTheScript();
    // Two rounds without balls would be equal too and prove nothing.
    EXPECT_THAT(first["balls"], SizeIs(Ge(3u)));
    EXPECT_EQ(first, second);
    EXPECT_EQ(PlayTheScript(true), first) << "Preparing the round leaves its draws as they were.";

    // Shows that the seed really reaches the round, so the equalities above are no accident.
    seed = 2;
    EXPECT_NE(PlayTheScript(), first);
}

} // namespace
