/*
 * Covers a first launch, which reaches a round with neither a consent form nor an update, and a
 * return one day after a lost round with the sound switched off. What the screen shows is compared
 * with the game's preferences on disk, the framework's store and the calls recorded for the
 * services. The framework's files are looked at only after Quit.
 */
#include "game/audio_manager.h"
#include "journeys/journey.h"

namespace {

using NewPlayer = PlayerJourney;
using ReturningPlayer = PlayerJourney;

TEST_F(NewPlayer, GoesFromTheLogoStraightIntoARoundOnTheDefaultPhone) {
    Launch();
    Run("until scene Logo");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Double Drop v1.0.0")));

    Run("until scene Game\n wait 1");
    EXPECT_THAT(Calls("consent", "ShowForm"), IsEmpty());
    EXPECT_THAT(Calls("update", "StartUpdate"), IsEmpty());
    EXPECT_THAT(Texts(), IsSupersetOf({"Next", "0"})) << "The score and the best are both nought.";
    EXPECT_TRUE(Scenes::FindFirst<Pelko::BallSpawner>()->ballOnSpawner);
    EXPECT_THAT(Events("facebook"), ElementsAre("Show"));
    EXPECT_EQ(SavedPrefs()["SoundEnable"], "true");
    std::vector<std::string> reminders;
    for (const Json& call : Calls("notifications", "SendNotification"))
        reminders.push_back(call["fireTime"]);
    // Counted from the 7th, the days are the 8th, the 10th and the 14th. Seconds are left open, as
    // they depend on how long the start took.
    EXPECT_THAT(reminders, ElementsAre(StartsWith("2025-03-08T14:05:"), StartsWith("2025-03-10T14:05:"),
                                       StartsWith("2025-03-14T14:05:")))
        << "Come-back reminders one, three and seven days on.";

    const Json store = Store();
    EXPECT_EQ(store["PELKO_numAppLaunch"], 1);
    EXPECT_EQ(store["PELKO_InstallDate"], "03/07/2025 14:05:09");
    EXPECT_EQ(store["RateManager::isOldStandardRate"], 0) << "A new player gets the store's own review sheet.";

    Run("drop -1\n drop 1\n wait 2");
    // One is enough, because the two dropped balls may have merged.
    EXPECT_THAT(Driver::State()["balls"], SizeIs(Ge(1u)));

    Quit();
    // The framework's store reaches the disk at the quit, in secure mode, and nothing of it in the clear.
    ASSERT_TRUE(std::filesystem::exists(dataFolder / "AdvancedQASettings.ini"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "QASettings.ini"));
    EXPECT_THAT(Files::Read(dataFolder / "AdvancedQASettings.ini"), Not(HasSubstr("PELKO_numAppLaunch")));
}

TEST_F(ReturningPlayer, FindsTheLevelTheBestScoreAndTheSoundAsTheyLeftThem) {
    LaunchToGame();
    const int drops = PlayUntilLost();
    const int score = Driver::Score();
    // A score of 0 would prove nothing later on, as a fresh install shows 0 as well.
    ASSERT_GT(score, 0);
    Run("tap HomeButton\n until scene Menu\n tap SoundButton");
    Quit();
    EXPECT_EQ(SavedPrefs()["CurretLevel"], 2);
    EXPECT_EQ(SavedPrefs()["HightScore"], score);
    EXPECT_EQ(SavedPrefs()["SoundEnable"], "false");

    // The clock moves between the quit and the next launch; the install date must not move with
    // it.
    now += 24h;
    Launch();
    Run("until scene Logo\n until scene Game");
    EXPECT_THAT(Texts(), Contains(std::to_string(score))) << "the best score";
    EXPECT_TRUE(Scenes::FindFirst<Pelko::AudioManager>()->Player->mute);
    const Json store = Store();
    EXPECT_EQ(store["PELKO_numAppLaunch"], 2);
    EXPECT_EQ(store["PELKO_InstallDate"], "03/07/2025 14:05:09");
    // Half a second for each drop is a low estimate of the first launch's play, which a counter
    // begun again at 0 would hardly reach.
    EXPECT_GE(store["PELKO_GameTime"].get<double>(), drops * 0.5) << "The play time of the first launch is kept.";

    Run("tap SoundButton\n drop 0\n wait 2");
    EXPECT_FALSE(Scenes::FindFirst<Pelko::AudioManager>()->Player->mute);
    // Read while the app still runs, so the switch has to reach the disk without a quit.
    EXPECT_EQ(SavedPrefs()["SoundEnable"], "true");
}

} // namespace
