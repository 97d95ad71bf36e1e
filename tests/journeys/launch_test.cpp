/*
 * Checks what a start of the whole app leaves behind: the scenes it passes, the launch count, the
 * modules and the files. The order of the modules is taken both from the shipped list of prefabs
 * and from the log lines of their creation, and the two must agree. The last test gathers the log
 * and the record of service calls and searches them for secrets.
 */
#include "core/prefs/player_prefs.h"
#include "core/settings/pelko_settings.h"
#include "engine/system/files.h"
#include "startup/pelko_manager.h"
#include "support/app_test.h"

using Launching = AppTest;

TEST_F(Launching, BootsThroughTheLogoIntoTheGameAndCountsEachLaunch) {
    Launch();
    Run("until scene Boot\n until scene Logo\n until scene Game");
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("PELKO_numAppLaunch"), 1);
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());

    // A second launch in the same test keeps the store, so the count goes on from 1 to 2.
    LaunchToGame();
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("PELKO_numAppLaunch"), 2);
}

TEST_F(Launching, StartsEveryShippedModuleWithTheBusFirstAndConsentBeforeAdsAndAnalytics) {
    LaunchToGame();
    std::vector<std::string> listed;
    for (const engine::Ref<Template>& prefab : PelkoSettings::Load()->Managers->Prefabs)
        listed.push_back(prefab->name);
    std::vector<std::string> created;
    // Takes what follows the last space of the line, so this works only for prefab names without
    // spaces.
    for (const std::string& line : Logged("Instantiating prefab: "))
        created.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(created, listed);
    EXPECT_THAT(Logged("Error inicializando"), IsEmpty());
    for (const std::string& name : listed) {
        const engine::Ref<Object> module = PelkoManager::Instance()->Owner().FindChild(name + "(Clone)");
        ASSERT_TRUE(module) << name;
        EXPECT_TRUE(module->IsActiveSelf()) << name << " answered false.";
    }

    EXPECT_THAT(listed, IsSupersetOf({"MessageManager", "CMPManager", "AnalyticsManager", "Advertisement"}));
    // A name that is not listed would get the list's length and could pass as the later one of a
    // pair, hence the check above that all four are there.
    const auto place = [&](std::string_view name) { return std::ranges::find(listed, name) - listed.begin(); };
    EXPECT_EQ(place("MessageManager"), 0) << "Every other module may observe or post on the bus.";
    EXPECT_LT(place("CMPManager"), place("AnalyticsManager"));
    EXPECT_LT(place("CMPManager"), place("Advertisement"));

    Quit();
    EXPECT_TRUE(Files::Exists(dataFolder / "AdvancedQASettings.ini")) << "The store is kept in secure mode.";
    EXPECT_FALSE(Files::Exists(dataFolder / "QASettings.ini"));
}

TEST_F(Launching, NeverWritesAKeyOrSecretToTheLogOrToWhatWouldLeaveThePhone) {
    LaunchToGame();
    // Long enough for delayed work, such as loading ads, to write its lines too.
    Wait(40);
    const engine::Ref<PelkoSettings> shipped = PelkoSettings::Load();
    const std::vector<std::string> secrets{shipped->analyticsSettings->SingularAPIKey,
                                           shipped->analyticsSettings->SingularAPISecret,
                                           shipped->AppLovinSettings->AppLovin_SDK_KEY, *Ostrel::PlayerPrefs::keyText};
    Quit();
    // Taken after the quit, so that lines logged while closing are searched as well.
    std::vector<std::string> written = Logged();
    written.push_back(Files::Read(dataFolder / "services.jsonl"));
    for (const std::string& secret : secrets) {
        // Every text contains the empty string, so an empty secret would fail the search below
        // without anything having leaked.
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(written, Each(Not(HasSubstr(secret))));
    }
}
