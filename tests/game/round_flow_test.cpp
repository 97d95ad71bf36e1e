/*
 * Plays rounds to a win or a loss, presses the buttons of the panels and the menu, and reads from
 * the stored preferences, the time scale and the active panels what each step left behind. A test
 * whose round must begin with certain stored values sets them after the launch and then calls
 * RestartRound. Two parameterised suites cover the record score and the P key. A tap that changes
 * the scene is followed by UntilScene before anything in the new scene is looked at.
 */
#include "engine/system/preferences.h"
#include "game/game_test.h"
#include "game/sound_disable.h"

namespace {

using engine::Ref;

using RoundFlow = GameTest;

TEST_F(RoundFlow, AFirstRoundStoresTheSoundSwitchOnAndPlaysMusic) {
    LaunchToGame();
    EXPECT_EQ(Preferences::GetString("SoundEnable"), "true");
    EXPECT_TRUE(Round().audiomanager->Player->IsPlaying());
    EXPECT_FALSE(Round().audiomanager->Player->mute);
}

TEST_F(RoundFlow, ALossRaisesTheLevelAndARetryRaisesItAgain) {
    LaunchToGame();
    // Stored before the restart, so the round that is lost begins with 5; the loss makes it 6 and
    // the retry 7.
    Preferences::SetInt("CurretLevel", 5);
    RestartRound();
    Round().Lose();
    EXPECT_EQ(Preferences::GetInt("CurretLevel"), 6);
    EXPECT_TRUE(IsActive("LosePanel"));
    EXPECT_EQ(Time::Scale(), 0);

    // The time scale is 0 here, yet frames still have to run and the button has to answer.
    Frames();
    Tap("RetryButton");
    // Level and time scale are read before the scene is awaited, so the tap itself must have
    // changed them.
    EXPECT_EQ(Preferences::GetInt("CurretLevel"), 7);
    EXPECT_EQ(Time::Scale(), 1);
    Drive().UntilScene("Game");
    EXPECT_FALSE(IsActive("LosePanel"));
    EXPECT_EQ(Round().score, 0);
}

// One end of a round: the record stored before it, the score it ends with and the record expected
// afterwards.
struct RecordCase {
    bool win;
    int stored;
    int score;
    int expected;
};

class RoundRecords : public GameTest, public WithParamInterface<RecordCase> {};

// Against a stored 10, a loss with 9 keeps 10, an equal score changes nothing, and 11 takes its
// place. The level moves from 3 to 4 on a loss and stays at 3 on a win.
TEST_P(RoundRecords, KeepTheBestOfTheStoredScoreAndTheRound) {
    const auto [win, stored, score, expected] = GetParam();
    LaunchToGame();
    Preferences::SetInt("HightScore", stored);
    Preferences::SetInt("CurretLevel", 3);
    RestartRound();
    // Set after the restart, because a new round begins at 0.
    Round().score = score;
    win ? Round().Win() : Round().Lose();
    EXPECT_EQ(Preferences::GetInt("HightScore"), expected);
    EXPECT_EQ(Preferences::GetInt("CurretLevel"), win ? 3 : 4);
    EXPECT_TRUE(IsActive(win ? "WinPanel" : "LosePanel"));
}

INSTANTIATE_TEST_SUITE_P(Ends, RoundRecords,
                         Values(RecordCase{false, 10, 9, 10}, RecordCase{false, 10, 10, 10},
                                RecordCase{false, 10, 11, 11}, RecordCase{true, 10, 10, 10},
                                RecordCase{true, 10, 25, 25}),
                         [](const auto& test) {
                             // GoogleTest wants unique names of letters, digits and underscores;
                             // the first case becomes Loss9Over10.
                             const RecordCase& c = test.param;
                             return fmt::format("{}{}Over{}", c.win ? "Win" : "Loss", c.score, c.stored);
                         });

// The first end counts: the later Lose and Win must change neither the panel nor the level nor the
// record.
TEST_F(RoundFlow, ARoundEndsOnce) {
    LaunchToGame();
    Round().score = 40;
    Round().Win();
    Round().Lose();
    Round().Win();
    EXPECT_TRUE(IsActive("WinPanel"));
    EXPECT_FALSE(IsActive("LosePanel"));
    // The second 1 is the answer when no level is stored; a counted loss would have left 2.
    EXPECT_EQ(Preferences::GetInt("CurretLevel", 1), 1);
    EXPECT_EQ(Preferences::GetInt("HightScore"), 40);
}

TEST_F(RoundFlow, NextRaisesTheLevelNumberAndTheScoreToReach) {
    LaunchToGame();
    // The first win leads to a score to reach of 50 and the second to 70, while LevelNo goes from
    // 1 to 3.
    for (const int reach : {50, 70}) {
        Round().Win();
        Frames();
        Tap("NextButton");
        Drive().UntilScene("Game");
        EXPECT_EQ(Preferences::GetInt("ReachScore"), reach);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(Preferences::GetInt("LevelNo"), 3);
}

TEST_F(RoundFlow, HomeLeavesForAMenuThatRuns) {
    LaunchToGame();
    Round().Lose();
    Frames();
    Tap("HomeButton");
    Drive().UntilScene("Menu");
    // The loss had set this to 0, and a menu left at 0 would stand still.
    EXPECT_EQ(Time::Scale(), 1);

    Tap("PlayButton");
    Drive().UntilScene("Game");
}

TEST_F(RoundFlow, TheSoundSwitchIsStoredAndHonouredInTheNextRoundAndTheMenu) {
    LaunchToGame();
    Tap("SoundButton");
    EXPECT_EQ(Preferences::GetString("SoundEnable"), "false");
    EXPECT_TRUE(Round().audiomanager->Player->mute);

    // The reload makes a new round, which must take its mute from the stored switch.
    Tap("ReloadButton");
    Drive().UntilScene("Game");
    EXPECT_TRUE(Round().audiomanager->Player->mute);
    Tap("HudHomeButton");
    Drive().UntilScene("Menu");
    const Ref<SoundDisable> toggle = Scenes::FindFirst<SoundDisable>();
    EXPECT_EQ(toggle->Image->sprite, toggle->Off);

    Tap("SoundButton");
    EXPECT_EQ(Preferences::GetString("SoundEnable"), "true");
    EXPECT_EQ(toggle->Image->sprite, toggle->On);
}

TEST_F(RoundFlow, TheSoundButtonDoesNothingBeforeAnyRoundHasStoredTheSwitch) {
    LaunchEmpty();
    // The menu is loaded directly, without a round that would store SoundEnable first.
    Scenes::Load("Menu");
    Drive().UntilScene("Menu");
    const Ref<SoundDisable> toggle = Scenes::FindFirst<SoundDisable>();
    const Ref<Sprite> shown = toggle->Image->sprite;
    Tap("SoundButton");
    EXPECT_FALSE(Preferences::HasKey("SoundEnable"));
    EXPECT_EQ(toggle->Image->sprite, shown);
}

TEST_F(RoundFlow, ALongPressOnTheSoundButtonOpensTheCredits) {
    LaunchToGame();
    // The release after 2.2 seconds must not also count as a tap, so the switch still reads true
    // below.
    Drive().Hold("SoundButton", 2.2);
    EXPECT_TRUE(IsActive("CreditsScreen"));
    EXPECT_EQ(Preferences::GetString("SoundEnable"), "true");
    Tap("CloseCreditsButton");
    EXPECT_FALSE(IsActive("CreditsScreen"));
}

struct WipeCase {
    std::string scene;
    bool debug;
};

class WipeKey : public GameTest, public WithParamInterface<WipeCase> {};

TEST_P(WipeKey, WipesThePlayersDataInDebugBuildsOnly) {
    debug = GetParam().debug;
    LaunchToGame();
    Preferences::SetInt("HightScore", 120);
    if (GetParam().scene == "Menu") {
        Scenes::Load("Menu");
        Drive().UntilScene("Menu");
    }
    Drive().Key("P");
    Frames();
    // The key has to be gone exactly when debug is set, in the round and in the menu alike.
    EXPECT_EQ(Preferences::HasKey("HightScore"), !debug);
}

INSTANTIATE_TEST_SUITE_P(Builds, WipeKey,
                         Values(WipeCase{"Game", true}, WipeCase{"Game", false}, WipeCase{"Menu", true},
                                WipeCase{"Menu", false}),
                         [](const auto& test) { return test.param.scene + (test.param.debug ? "Debug" : "Release"); });

} // namespace
