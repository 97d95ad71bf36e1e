/*
 * Checks what the framework manager keeps across launches: install date, launch count, play time
 * and the list of build versions. Tests seed or read the keys through `PlayerPrefs`, launch again
 * to see what carries over, and read the store's file where it matters that a value was really
 * saved. Values for the manager to find are written after `Launch` and before the game scene,
 * because the manager starts in between.
 */
#include "core/prefs/player_prefs.h"
#include "core/prefs/store_format.h"
#include "engine/system/files.h"
#include "performance/performance_monitor_manager.h"
#include "startup/pelko_manager.h"
#include "support/app_test.h"

namespace {

using Ostrel::PlayerPrefs;

class FrameworkManager : public AppTest {
protected:
    /// What the store's file holds now, read as the next launch would.
    static std::string OnDisk(std::string_view key) {
        // Reads the plain file, so tests that use this turn encryption off. Values that are only
        // in memory do not show, and a missing key gives an empty text.
        const Ostrel::Table table = Ostrel::Deserialize(Files::Read(PlayerPrefs::FileName()));
        const auto entry = table.find(key);
        return entry == table.end() ? "" : entry->second->ToString();
    }

    // `std::stof` throws on an empty text, so the play time must have been saved before.
    static float PlayTimeOnDisk() { return std::stof(OnDisk(PelkoManager::PlayerPrefGameTime)); }
};

TEST_F(FrameworkManager, KeepsTheBooksOfEachLaunch) {
    LaunchToGame();
    EXPECT_EQ(PlayerPrefs::GetString("PELKO_InstallDate"), "03/07/2025 14:05:09");
    EXPECT_EQ(PlayerPrefs::GetInt("PELKO_Invariant"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PELKO_numAppLaunch"), 1);
    EXPECT_EQ(PelkoManager::GetNumAppLaunch(), 1);
    EXPECT_EQ(PlayerPrefs::GetString("PELKO_GameBuildVersions"), "1");
    // On a first launch nothing is carried over, so play time equals the game clock.
    EXPECT_FLOAT_EQ(PelkoManager::GetGameTime(), static_cast<float>(Time::Game()));
    EXPECT_EQ(PelkoManager::GetInstallDate(), now);

    LaunchToGame();
    EXPECT_EQ(PelkoManager::GetNumAppLaunch(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("PELKO_InstallDate"), "03/07/2025 14:05:09");
    // The same build launched twice is listed once; a new build code, 7 below, is appended to give
    // "1,7".
    EXPECT_THAT(PelkoManager::GetBuildVersions(), ElementsAre(1));

    settings["androidBuildVersionCode"] = 7;
    LaunchToGame();
    EXPECT_EQ(PlayerPrefs::GetString("PELKO_GameBuildVersions"), "1,7");
    EXPECT_THAT(Logged("GameBuildVersion"),
                ElementsAre("Pelko: Current GameBuildVersion 7", "Pelko: All GameBuildVersions 1,7"));
}

TEST_F(FrameworkManager, RewritesOlderDatesOnceInTheInvariantForm) {
    device["dateOrder"] = "dayFirst";
    Launch();
    // With the day first, 25/03 becomes 03/25 and 03/07 is read as 3 July, giving 07/03. As there
    // is no month 25, 03/25 is read in the invariant form and stays. "soon" fits neither and is
    // replaced by a moment one day before the test's present.
    const std::pair<std::string, std::string> dates[] = {
        {"PELKO_InstallDate", "25/03/2025 10:00:00"},
        // The device's culture wins where both read the text.
        {"RateManager::showDate", "03/07/2025 10:00:00"},
        {"RateManager::ratedDate", "03/25/2025 10:00:00"},
        {"BonusRateManager::showDate", "soon"},
    };
    for (const auto& [key, text] : dates)
        PlayerPrefs::SetString(key, text);
    Drive().UntilScene("Game");
    EXPECT_EQ(PlayerPrefs::GetString("PELKO_InstallDate"), "03/25/2025 10:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("RateManager::showDate"), "07/03/2025 10:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("RateManager::ratedDate"), "03/25/2025 10:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("BonusRateManager::showDate"), "03/06/2025 14:05:09");
    // Rewriting does not create a date that was never stored.
    EXPECT_FALSE(PlayerPrefs::HasKey("BonusRateManager::ratedDate"));

    device["dateOrder"] = "monthFirst";
    PlayerPrefs::SetString("RateManager::showDate", "12/01/2025 08:00:00");
    LaunchToGame();
    EXPECT_EQ(PlayerPrefs::GetString("RateManager::showDate"), "12/01/2025 08:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("PELKO_InstallDate"), "03/25/2025 10:00:00");
}

TEST_F(FrameworkManager, PassesOverStoredValuesThatCannotBeRead) {
    Launch();
    // Marks the dates as already rewritten, so the bad install date reaches its ordinary reader.
    PlayerPrefs::SetInt("PELKO_Invariant", 1);
    // A number where a text is expected: the type is wrong, not just the content.
    PlayerPrefs::SetInt("PELKO_InstallDate", 5);
    PlayerPrefs::SetString("PELKO_numAppLaunch", "many");
    PlayerPrefs::SetString("PELKO_GameTime", "long");
    PlayerPrefs::SetString("PELKO_GameBuildVersions", "41,x,,42");
    Drive().UntilScene("Game");

    // The unreadable count is taken as none, so this launch is the first; the date likewise falls
    // back to the present.
    EXPECT_EQ(PelkoManager::GetNumAppLaunch(), 1);
    EXPECT_EQ(PelkoManager::GetInstallDate(), now);
    EXPECT_FLOAT_EQ(PelkoManager::GetGameTime(), static_cast<float>(Time::Game()));
    // "x" and the empty piece are dropped, 41 and 42 keep their order, and the current build 1 is
    // added at the end.
    EXPECT_THAT(PelkoManager::GetBuildVersions(), ElementsAre(41, 42, 1));
    EXPECT_EQ(PlayerPrefs::GetString("PELKO_GameBuildVersions"), "41,42,1");
    for (const std::string_view key :
         {"PELKO_InstallDate", "PELKO_numAppLaunch", "PELKO_GameTime", "PELKO_GameBuildVersions"})
        EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr(key))) << key;

    // Nor does a later reader fail on one.
    PlayerPrefs::SetString("PELKO_InstallDate", "garbage");
    // The unreadable date is answered with the present and its key is removed.
    EXPECT_GE(PelkoManager::GetInstallDate(), now);
    EXPECT_FALSE(PlayerPrefs::HasKey("PELKO_InstallDate"));
}

TEST_F(FrameworkManager, SavesPlayTimeEveryMinuteOfGameTime) {
    settings["encryptedPlayerPrefs"] = false;
    LaunchToGame();
    const float atStart = PelkoManager::GetGameTime();
    // Stops game time while frames go on, so two minutes of waiting add no play time and cause no
    // save.
    Time::SetScale(0);
    Wait(120);
    EXPECT_FLOAT_EQ(PelkoManager::GetGameTime(), atStart);
    EXPECT_FALSE(Files::Exists(PlayerPrefs::FileName()));

    Time::SetScale(1);
    Wait(60);
    ASSERT_TRUE(Files::Exists(PlayerPrefs::FileName()));
    // The tolerance covers the game time that had passed before the wait.
    EXPECT_NEAR(PlayTimeOnDisk(), 60, 0.5);
    EXPECT_EQ(OnDisk("PELKO_numAppLaunch"), "1");
}

TEST_F(FrameworkManager, SavesWhenTheAppIsPutAway) {
    settings["encryptedPlayerPrefs"] = false;
    LaunchToGame();
    Wait(10);
    // Only ten seconds have been played, too few for the save made each minute, so the file must
    // come from the pause.
    Drive().Pause();
    EXPECT_NEAR(PlayTimeOnDisk(), PelkoManager::GetGameTime(), 1e-3);
    EXPECT_EQ(OnDisk("PELKO_InstallDate"), "03/07/2025 14:05:09");
}

TEST_F(FrameworkManager, SavesAtQuitEvenWithoutADispatcher) {
    Launch();
    // Replaces the framework's template with a bare one that has no dispatcher to pass the quit
    // on.
    Template::Register("Managers", [](Object& root) {
        root.Add<PelkoManager>();
        root.Add<KeepAcrossScenes>();
        root.Add<PerformanceMonitorManager>();
    });
    Drive().UntilScene("Game");
    // Half a minute stays below the regular save, which leaves quitting as the moment of saving.
    Wait(30);
    const float played = PelkoManager::GetGameTime();
    Quit();

    // An empty launch starts no framework, so the stored values are read back without a new launch
    // being counted.
    LaunchEmpty();
    EXPECT_NEAR(PlayerPrefs::GetFloat("PELKO_GameTime"), played, 1e-3);
    EXPECT_EQ(PlayerPrefs::GetInt("PELKO_numAppLaunch"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("PELKO_InstallDate"));
}

TEST_F(FrameworkManager, StaysTheOnlyOneAndCreatesTheExtraTemplatesUnderItself) {
    settings["prefabs"] = {"TouchLayer"};
    LaunchToGame();
    Object& manager = PelkoManager::Instance()->Owner();
    EXPECT_EQ(manager.name, "Managers(Clone)");
    EXPECT_TRUE(manager.FindChild("TouchLayer(Clone)"));

    // A second framework made by hand must give way: its reference turns empty within a frame, and
    // the first manager remains the instance.
    const engine::Ref<Object> second = Template::Load("Managers")->Instantiate();
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&PelkoManager::Instance()->Owner(), &manager);
}

} // namespace
