/*
 * Plays the daily wheel over three launches on a clock that the test moves itself, and compares
 * the menu's glow and countdown with the stored date of the last spin. The launches 20 and 25
 * hours after the first find the wheel closed and then open.
 */
#include "journeys/journey.h"

namespace {

using DailyWheelJourney = PlayerJourney;

TEST_F(DailyWheelJourney, OneSpinFromTheMenuThenACountdownUntilTheSameTimeTomorrow) {
    LaunchToGame();
    Run("drop 0\n wait 1\n tap HudHomeButton\n until scene Menu");
    EXPECT_THAT(Texts(), Contains("Daily spin"));
    EXPECT_TRUE(IsActive("Glow")) << "A fresh install has its spin at once.";
    EXPECT_FALSE(IsActive("Remaining"));

    Run("tap DailyButton\n until object SpinButton\n tap SpinButton\n wait 1\n tap SpinButton\n wait 2.5");
    EXPECT_THAT(Logged("START "), SizeIs(1)) << "A press while the wheel turns is no second spin.";
    EXPECT_THAT(Texts(), Contains("You won!"));
    EXPECT_THAT(Texts(), Contains(MatchesRegex("x[0-9]+")));
    EXPECT_THAT(Store()["PELKO_LastDailyDate"], StartsWith("03/07/2025 14:05:"));

    Run("wait 5");
    // Matches 23:59:50 to 23:59:59, so up to ten seconds may have gone since the spin.
    EXPECT_THAT(Texts(), Contains(StartsWith("Next spin in 23:59:5")));
    Run("tap CloseButton\n wait 1");
    EXPECT_FALSE(IsActive("SpinButton"));
    EXPECT_TRUE(IsActive("Remaining"));
    EXPECT_THAT(Texts(), Contains(StartsWith("23:59:")));

    // Later that day the wheel only counts down; the next day it turns again.
    now += 20h;
    LaunchToGame();
    Run("tap HudHomeButton\n until scene Menu\n tap DailyButton\n wait 1");
    EXPECT_FALSE(IsActive("SpinButton"));
    // The spin came some seconds into the first launch, and this look comes sooner into the
    // second, so slightly more than 24 - 20 = 4 hours remain.
    EXPECT_THAT(Texts(), Contains(StartsWith("Next spin in 04:00:0")));

    now += 5h;
    LaunchToGame();
    Run("tap HudHomeButton\n until scene Menu");
    EXPECT_FALSE(IsActive("Remaining"));
    Run("tap DailyButton\n until object SpinButton\n tap SpinButton\n wait 4");
    EXPECT_THAT(Store()["PELKO_LastDailyDate"], StartsWith("03/08/2025 15:05:"));
}

} // namespace
