#include "core/prefs/player_prefs.h"
#include "support/app_test.h"

using Launching = AppTest;

TEST_F(Launching, BootsThroughTheLogoIntoTheGameAndCountsEachLaunch) {
    Launch();
    Run("until scene Boot\n until scene Logo\n until scene Game");
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("PELKO_numAppLaunch"), 1);
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());

    LaunchToGame();
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("PELKO_numAppLaunch"), 2);
}
