#include "content/content.h"
#include "core/prefs/player_prefs.h"
#include "engine/system/files.h"
#include "engine/ui/text.h"
#include "startup/logo_manager.h"
#include "startup/pelko_manager.h"
#include "support/app_test.h"

namespace {

using Logo = AppTest;

TEST_F(Logo, SwitchesTheLogOnWhenTheSettingsAskAndTheBootLeftItOff) {
    struct Case {
        bool sixFingers;
        bool activateLog;
        bool logsTheSwitch;
        bool staysOn;
    };
    for (const Case& c :
         {Case{false, true, true, true}, Case{true, false, false, true}, Case{false, false, false, false}}) {
        settings["activateLog"] = c.activateLog;
        Launch();
        Drive().Touches(c.sixFingers ? 6 : 0);
        Drive().UntilScene("Logo");
        Drive().Touches(0);
        Drive().UntilScene("Game");
        EXPECT_EQ(Logged("LOGOMANAGER DEBUG ACTIVADO = True").size(), c.logsTheSwitch ? 1U : 0U) << c.activateLog;
        EXPECT_EQ(Log::IsEnabled(), c.staysOn) << c.activateLog;
    }
}

TEST_F(Logo, HoldsTheGameSceneUntilItHasLoaded) {
    // The modules write start-up lines of their own.
    UseModules({"MessageManager"});
    LaunchToGame();
    // The first line comes before the settings switch the log back on.
    EXPECT_THAT(Logged("Scene "), ElementsAre(StartsWith("PELKO :: Startup Scene StartLoad "),
                                              StartsWith("PELKO :: Startup LogoManager Scene Loaded "),
                                              StartsWith("PELKO :: Startup LogoManager Scene Activated ")));
    EXPECT_EQ(LogoManager::sceneToLoad(), "Game");
}

TEST_F(Logo, WithoutAFrameworkTemplateLoadsTheGameAfterTwoFramesAndStartsNoModule) {
    Launch();
    Scenes::Register("Logo", [](Object& scene) {
        content::BuildLogoScene(scene);
        scene.GetInChildren<LogoManager>()->m_PelkoManagerPrefab = nullptr;
    });
    Drive().UntilScene("Logo");
    const std::uint64_t shown = Time::Frame();
    Drive().UntilScene("Game");
    EXPECT_LE(Time::Frame() - shown, 4U);
    EXPECT_FALSE(PelkoManager::Instance());
    EXPECT_THAT(Logged("Inicializando"), ElementsAre("Inicializando UpdateManager(Clone)..."));
    // The game cannot do without the framework.
    EXPECT_THAT(TakeExceptions(), Not(IsEmpty()));
}

TEST_F(Logo, GoesOnWithoutModulesWhenTheTemplateLacksTheFrameworkManager) {
    Launch();
    Template::Register("Managers", [](Object& root) { root.AddChild("NoManager"); });
    Drive().UntilScene("Game");
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No se ha podido instanciar el CMPManager desde el prefab."));
    EXPECT_FALSE(PelkoManager::Instance());
    EXPECT_THAT(TakeExceptions(), Not(IsEmpty()));
}

TEST_F(Logo, StaysForGoodWhenTheFrameworkFailsToStart) {
    settings["Managers"] = nullptr;
    Launch();
    Drive().UntilScene("Logo");
    Wait(10);
    EXPECT_EQ(Scenes::ActiveName(), "Logo");
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre("Hay que asignar los Managers en K3QSettings", "CMPManager :: Error al inicializar"));
    EXPECT_THAT(Logged("PELKO :: Startup Scene"), IsEmpty());
}

TEST_F(Logo, SetsTheStoresSecureModeBeforeAnyModuleWrites) {
    for (const bool secure : {true, false}) {
        settings["encryptedPlayerPrefs"] = secure;
        LaunchToGame();
        EXPECT_EQ(*Ostrel::PlayerPrefs::securityModeEnabled, secure);
        Ostrel::PlayerPrefs::Flush();
        EXPECT_EQ(Files::Exists(Ostrel::PlayerPrefs::SecureFileName()), secure);
        EXPECT_EQ(Files::Exists(Ostrel::PlayerPrefs::FileName()), !secure);
    }
}

TEST_F(Logo, LabelsTheVersionAndWithADriverTheNotice) {
    LaunchToGame();
    const auto label = [](bool withDriver) -> Text& {
        auto& version = Spawn<Version>([withDriver](Version& component) {
            component.Owner().Add<Text>();
            if (withDriver)
                component.manager = Spawn<LogoSceneManager>([](LogoSceneManager& driver) {
                    driver.backgroundImage = driver.Owner().AddChild("Background").Add<Image>();
                    driver.logoImage = driver.Owner().Add<Image>();
                    driver.audioSource = driver.Owner().Add<AudioSource>();
                });
        });
        return *version.Owner().Get<Text>();
    };
    Text& plain = label(false);
    Text& noticed = label(true);
    Frames();
    EXPECT_EQ(plain.text, fmt::format("Double Drop v{} ", Application::Facts().version));
    EXPECT_EQ(noticed.text, fmt::format("Double Drop v{} \n{}", Application::Facts().version,
                                        PelkoManager::Settings()->copyrightNotice));
    EXPECT_EQ(plain.fontSize, 18);
}

} // namespace

namespace {

TEST_F(Logo, ReachedFromTheMenuGoesStraightOnOnTheRunningFramework) {
    LaunchToGame();
    Scenes::Load("Menu");
    Run("until object PlayButton\n tap PlayButton\n until scene Logo\n until scene Game");
    EXPECT_EQ(PelkoManager::GetNumAppLaunch(), 1);
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("PELKO_numAppLaunch"), 1);
    EXPECT_THAT(Scenes::FindAll<PelkoManager>(), SizeIs(1));
    EXPECT_THAT(Logged("Starting to load"), SizeIs(1));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

} // namespace
