/*
 * Plays rounds to their end and on through the panels, checking the clock, the saved preferences
 * and the prompt or ad that comes between rounds. A loss and the retry after it each add one to
 * CurretLevel, while a win followed by Next raises LevelNo and ReachScore instead. PlayUntilLost
 * and PlayUntilWon return once the end panel is up, so the checks can follow at once.
 */
#include "journeys/journey.h"

namespace {

using RoundJourney = PlayerJourney;

TEST_F(RoundJourney, LosingAndRetryingBringsTheRatePromptOnceAndThenAnInterstitial) {
    LaunchToGame();
    int best = 0;
    // A fresh install counts from 1, so the three losses store 2, 4 and 6 and the retries 3, 5 and
    // 7.
    for (const int level : {2, 4, 6}) {
        EXPECT_FALSE(IsActive("RateDialog(Clone)")) << "before level " << level;
        EXPECT_FALSE(IsActive("TestAd")) << "Levels 3 and 5 are primes, which show no interstitial.";
        PlayUntilLost();
        // A later round may score less than an earlier one, and the record must then stay.
        best = std::max(best, Driver::Score());
        EXPECT_THAT(Texts(), Contains("Game over"));
        EXPECT_FALSE(IsActive("TestBanner")) << "The banner goes with the round.";
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(SavedPrefs()["CurretLevel"], level);
        EXPECT_EQ(SavedPrefs()["HightScore"], best);

        Run("tap RetryButton\n until scene Game\n wait 1");
        EXPECT_EQ(SavedPrefs()["CurretLevel"], level + 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Driver::Score(), 0);
        EXPECT_THAT(Texts(), Contains(std::to_string(best))) << "the best score";
    }

    // The retry onto level 7 brings the prompt over the new round.
    EXPECT_TRUE(IsActive("RateDialog(Clone)"));
    // The half second lets the dialog's second button appear before it is tapped; the stars belong
    // to the review sheet that opens after it.
    Run("tap RATEOK\n wait 0.5\n tap RATE\n until object ReviewSheet\n tap ReviewStar5\n tap ReviewSubmit\n wait 1");
    EXPECT_FALSE(IsActive("RateDialog(Clone)"));
    EXPECT_FALSE(IsActive("ReviewSheet"));
    EXPECT_THAT(Calls("review", "Submit"), ElementsAre(Json{{"stars", 5}}));
    EXPECT_THAT(Events("facebook"), IsSupersetOf({"Rate_Good_experience", "Rated_on_shown_1", "Rated"}));
    EXPECT_EQ(Store()["RateManager::rated"], 1);
    EXPECT_EQ(Store()["RateManager::showTimes"], 1);

    // Longer than the four seconds a banner takes, and long enough for a late interstitial to show
    // up in the calls.
    Wait(5);
    EXPECT_TRUE(IsActive("TestBanner"));
    EXPECT_THAT(Calls("ads", "ShowInterstitial"), IsEmpty()) << "No ad covers the rate prompt.";

    // The retry onto level 9 brings a full-screen ad instead.
    PlayUntilLost();
    // The loss stores 8 and the retry 9, which is 3 times 3 and no prime, so an interstitial is
    // due.
    Run("tap RetryButton\n until object TestAd");
    EXPECT_EQ(SavedPrefs()["CurretLevel"], 9);
    EXPECT_FALSE(IsActive("RateDialog(Clone)")) << "A player who rated is never asked again.";
    EXPECT_THAT(Texts(), Contains("Test ad"));
    Run("tap AdCloseButton\n wait 1");
    EXPECT_FALSE(IsActive("TestAd"));
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Calls("ads", "ShowInterstitial"), SizeIs(1));
    EXPECT_EQ(Store()["Analyticas_K3_Interstitials"], 1);
    Run("drop 0\n wait 1");
    EXPECT_THAT(Driver::State()["balls"], SizeIs(1)) << "The new round plays on after the ad.";
}

TEST_F(RoundJourney, WinningKeepsARecordScoreAndMovesOnALevelButNotTheLevelOfLosses) {
    LaunchToGame();
    Run("drop -1\n drop 1");
    PlayUntilWon();
    const int score = Driver::Score();
    EXPECT_THAT(Texts(), IsSupersetOf({"You win!", "New best!"}));
    EXPECT_EQ(Time::Scale(), 0);
    // The key is absent, not 1, because nothing but a loss or a retry has a reason to store it
    // here.
    EXPECT_FALSE(SavedPrefs().contains("CurretLevel"));
    EXPECT_EQ(SavedPrefs()["HightScore"], score);

    Run("tap NextButton\n until scene Game\n wait 1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Driver::Score(), 0);
    EXPECT_THAT(Driver::State()["balls"], IsEmpty());
    EXPECT_EQ(SavedPrefs()["LevelNo"], 2);
    EXPECT_EQ(SavedPrefs()["ReachScore"], 50);
    EXPECT_THAT(Texts(), Contains(std::to_string(score))) << "the best score";

    // This win has no drops before it, so it cannot outscore the first, and the record has to stay
    // as it was.
    PlayUntilWon();
    Run("tap NextButton\n until scene Game");
    EXPECT_EQ(SavedPrefs()["LevelNo"], 3);
    EXPECT_EQ(SavedPrefs()["ReachScore"], 70);
    EXPECT_FALSE(SavedPrefs().contains("CurretLevel"));
    EXPECT_EQ(SavedPrefs()["HightScore"], score);
}

TEST_F(RoundJourney, HomeFromARoundOrFromItsEndAndPlayAgain) {
    LaunchToGame();
    // Leaves in the middle of a round, with balls in play that must not turn up in the next one.
    Run("drop 0\n drop 2\n wait 1\n tap HudHomeButton\n until scene Menu");
    EXPECT_THAT(Texts(), Contains("Play"));
    Run("tap PlayButton\n until scene Game\n wait 1");
    EXPECT_EQ(Driver::Score(), 0);
    EXPECT_THAT(Driver::State()["balls"], IsEmpty()) << "Play starts a new round.";

    PlayUntilLost();
    Run("tap HomeButton\n until scene Menu");
    EXPECT_EQ(Time::Scale(), 1) << "The menu is not frozen by the round that was lost.";
    Run("tap PlayButton\n until scene Game\n drop 0\n wait 1");
    // One drop gives exactly one ball, so nothing of the lost pile has been carried over.
    EXPECT_THAT(Driver::State()["balls"], SizeIs(1));
    EXPECT_EQ(SavedPrefs()["CurretLevel"], 2) << "Going home is no retry.";
    // Three rounds and two visits to the menu still belong to a single launch.
    EXPECT_EQ(Store()["PELKO_numAppLaunch"], 1);
}

} // namespace
