/*
 * Takes a fresh install through a loss, a retry, a win and the way back from the menu in a single
 * run. The steps build on one another: the score read at the loss is needed again for the record
 * at the end.
 */
#include "engine/system/preferences.h"
#include "support/app_test.h"

namespace {

using GameJourney = AppTest;

// A new player's first rounds, through the real buttons only.
TEST_F(GameJourney, ANewPlayerDropsLosesRetriesWinsAndComesBackFromTheMenu) {
    Launch();
    Run(R"(
        until scene Game
        drop -2
        drop 2
        drop 0
        wait 1
    )");
    EXPECT_THAT(Driver::State()["balls"], SizeIs(Ge(2u)));
    EXPECT_EQ(Preferences::GetString("SoundEnable"), "true");

    // A ball put beside the container stays outside the safe zone for good.
    Run(R"(
        ball 8 10 0
        until object LosePanel
        drop 1
    )");
    EXPECT_EQ(Driver::State()["timeScale"], 0);
    EXPECT_EQ(Preferences::GetInt("CurretLevel"), 2);
    const int score = Driver::Score();
    EXPECT_EQ(Preferences::GetInt("HightScore"), score);

    Run(R"(
        tap RetryButton
        until scene Game
        ball 2048 0 -3.8
        ball 2048 0.1 0
        until object WinPanel
        tap NextButton
        until scene Game
        tap HudHomeButton
        until scene Menu
        tap PlayButton
        until scene Game
    )");
    // The loss made this 2 and the retry 3; the win and the visit to the menu add nothing.
    EXPECT_EQ(Preferences::GetInt("CurretLevel"), 3);
    EXPECT_EQ(Preferences::GetInt("LevelNo"), 2);
    EXPECT_EQ(Driver::State()["timeScale"], 1);
    // The winning round may have beaten the lost one, so the record shown is the higher of that
    // score and 11.
    EXPECT_THAT(Driver::State()["texts"], Contains(std::to_string(std::max(score, 11))));
}

} // namespace
