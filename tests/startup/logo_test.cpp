/*
 * Follows the logo scene from the end of the boot to the game: switching the log on, setting the
 * store's mode, starting the framework and loading the next scene. Several tests take one piece
 * away, such as a template, the settings or the logo manager, to show whether the app goes on or
 * stays on the logo. They do so after `Launch` and before driving on to the logo, because the
 * launch itself needs the pieces whole. Others check that the older driver in the same scene only
 * serves the version label and hosts dialogs.
 */
#include "content/content.h"
#include "core/prefs/player_prefs.h"
#include "engine/render/sprite.h"
#include "engine/system/files.h"
#include "engine/ui/text.h"
#include "startup/logo_manager.h"
#include "startup/pelko_manager.h"
#include "support/app_test.h"
#include "ui/dialog_slot.h"
#include "ui/pelko_toast.h"
#include "ui/ui_block.h"

namespace {

using Logo = AppTest;

/// Every older driver in the scenes, which stands on an inactive object.
std::size_t OlderDrivers() {
    // Visits the scenes' objects directly, so drivers on inactive objects are counted as well.
    std::size_t count = 0;
    Scenes::Visit([&count](const Object& object) { count += object.GetAll<LogoSceneManager>().size(); });
    return count;
}

TEST_F(Logo, SwitchesTheLogOnWhenTheSettingsAskAndTheBootLeftItOff) {
    // What the boot sees and what the settings ask for, then whether the logo logs a switch and
    // whether the log is on in the end. Without six fingers the boot leaves the log off, so
    // `activateLog` makes the logo switch it on and say so; with six it is on already and no line
    // is written.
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
        // Lifted only after the boot has counted them.
        Drive().Touches(0);
        Drive().UntilScene("Game");
        EXPECT_EQ(Logged("LOGOMANAGER DEBUG ACTIVADO = True").size(), c.logsTheSwitch ? 1U : 0U) << c.activateLog;
        EXPECT_EQ(Log::IsEnabled(), c.staysOn) << c.activateLog;
    }
}

// Loading and activation are separate steps with a line each, and the exact match fixes their
// order.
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
    // Builds the usual scene and then clears the template reference, which leaves the logo nothing
    // to start.
    Scenes::Register("Logo", [](Object& scene) {
        content::BuildLogoScene(scene);
        scene.GetInChildren<LogoManager>()->m_PelkoManagerPrefab = nullptr;
    });
    Drive().UntilScene("Logo");
    const std::uint64_t shown = Time::Frame();
    Drive().UntilScene("Game");
    // Counted in frames from the logo's appearance, with some room beyond the two frames for the
    // scene change.
    EXPECT_LE(Time::Frame() - shown, 4U);
    EXPECT_FALSE(PelkoManager::Instance());
    // The update module comes from the boot, so its start is the only one logged.
    EXPECT_THAT(Logged("Inicializando"), ElementsAre("Inicializando UpdateManager(Clone)..."));
    // The game cannot do without the framework.
    EXPECT_THAT(TakeExceptions(), Not(IsEmpty()));
}

TEST_F(Logo, GoesOnWithoutModulesWhenTheTemplateLacksTheFrameworkManager) {
    Launch();
    // Here the template exists but holds no manager: this is logged as an error, and the game is
    // loaded all the same.
    Template::Register("Managers", [](Object& root) { root.AddChild("NoManager"); });
    Drive().UntilScene("Game");
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No se ha podido instanciar el CMPManager desde el prefab."));
    EXPECT_FALSE(PelkoManager::Instance());
    EXPECT_THAT(TakeExceptions(), Not(IsEmpty()));
}

TEST_F(Logo, StaysForGoodWhenTheFrameworkFailsToStart) {
    // Settings without a module list never reach a launch, so the list goes once they are read.
    Launch();
    PelkoSettings::Load()->Managers = nullptr;
    Drive().UntilScene("Logo");
    // Ten seconds are ample for a normal start, so still being on the logo means that the load was
    // never begun.
    Wait(10);
    EXPECT_EQ(Scenes::ActiveName(), "Logo");
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre("Hay que asignar los Managers en K3QSettings", "CMPManager :: Error al inicializar"));
    EXPECT_THAT(Logged("PELKO :: Startup Scene"), IsEmpty());
}

TEST_F(Logo, StaysOnTheLogoWithoutSettingsWhereNothingQuitsTheApp) {
    Launch();
    // Dropped from the resource cache after the launch, so later lookups find no settings.
    Resources::Forget<PelkoSettings>(PelkoSettings::resourceName);
    Drive().UntilScene("Logo");
    Wait(10);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_EQ(Scenes::ActiveName(), "Logo");
    // The version label asked the older driver for them.
    EXPECT_THAT(Logged(LogLevel::Error), Contains("K3Q Settings not found!"));
    EXPECT_THAT(TakeExceptions(), Not(IsEmpty()));
}

TEST_F(Logo, SetsTheStoresSecureModeBeforeAnyModuleWrites) {
    for (const bool secure : {true, false}) {
        settings["encryptedPlayerPrefs"] = secure;
        LaunchToGame();
        EXPECT_EQ(*Ostrel::PlayerPrefs::securityModeEnabled, secure);
        // Writes the store out at once, so that the files can show the mode: the secure file or
        // the plain one, not both.
        Ostrel::PlayerPrefs::Flush();
        EXPECT_EQ(Files::Exists(Ostrel::PlayerPrefs::SecureFileName()), secure);
        EXPECT_EQ(Files::Exists(Ostrel::PlayerPrefs::FileName()), !secure);
    }
}

TEST_F(Logo, LabelsTheVersionWithTheNoticeThroughTheOlderDriverWhichTakesNoStepOfItsOwn) {
    settings["copyrightNotice"] = "© Test maker";
    device["consent"]["required"] = true;
    Launch();
    // The consent form holds the logo on screen for longer than the older driver's animation time.
    Drive().UntilObject("ConsentAccept");
    // Past the older driver's own time, so the absence of its consent line is not just a matter of
    // being early.
    Wait(LogoManager::animationTime() + 1);
    ASSERT_EQ(Scenes::ActiveName(), "Logo");
    const engine::Ref<Text> label = Driver::Find("Footer")->Get<Text>();
    EXPECT_EQ(label->text, fmt::format("Double Drop v{} \n© Test maker", Application::Facts().version));
    EXPECT_EQ(label->fontSize, 18);
    EXPECT_THAT(Logged("LoadGDPR"), IsEmpty());
    // One toast and one block show that the older driver did not create a second set beside the
    // framework's.
    EXPECT_THAT(Scenes::FindAll<PelkoToast>(), SizeIs(1));
    EXPECT_THAT(Scenes::FindAll<UIBlock>(), SizeIs(1));

    // Its object is where dialogs open, in every scene after the logo.
    Run("tap ConsentAccept\n until scene Game");
    // Looked up in the game scene, so the host has survived the change from the logo.
    const engine::Ref<Object> host = Scenes::Find(DialogSlot::hostName);
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->GetInChildren<LogoSceneManager>());
    EXPECT_EQ(OlderDrivers(), 1U);
    EXPECT_THAT(Logged("LoadGDPR"), IsEmpty());
}

TEST_F(Logo, LeavesTheStoreAndThePicturesToTheLogoManagerSinceTheOlderDriverIsNeverCreated) {
    // A backdrop of its own shows whether anything but the scene set the picture.
    settings["logoBackgroundSprite"] = "backgrounds/menu";
    settings["copyrightNotice"] = "© Test maker";
    Launch();
    Scenes::Register("Logo", [](Object& scene) {
        content::BuildLogoScene(scene);
        // With the logo manager disabled, whatever still gets done must be the work of something
        // else.
        scene.GetInChildren<LogoManager>()->SetEnabled(false);
    });
    Drive().UntilScene("Logo");
    Frames(2);
    // Secure mode stays off and the picture stays as the scene built it, which shows that no other
    // component applies these settings. The label still gets its notice.
    EXPECT_FALSE(*Ostrel::PlayerPrefs::securityModeEnabled) << "The shipped settings ask for secure mode.";
    const engine::Ref<Image> backdrop = Driver::Find("Backdrop")->Get<Image>();
    EXPECT_EQ(backdrop->sprite, Sprite::Load("backgrounds/logo"));
    EXPECT_FALSE(Driver::Find("Logo")->Get<Image>()->preserveAspect);
    EXPECT_THAT(Driver::Find("Footer")->Get<Text>()->text, EndsWith("\n© Test maker"));
}

TEST_F(Logo, LabelsTheVersionAloneWithoutADriver) {
    LaunchToGame();
    // The text is added beside the component because the label is written into it. With no driver
    // to ask, the notice and its line break are left out.
    auto& version = Spawn<Version>([](Version& component) { component.Owner().Add<Text>(); });
    Frames();
    EXPECT_EQ(version.Owner().Get<Text>()->text, fmt::format("Double Drop v{} ", Application::Facts().version));
}

} // namespace

namespace {

TEST_F(Logo, ReachedFromTheMenuGoesStraightOnOnTheRunningFramework) {
    LaunchToGame();
    Scenes::Load("Menu");
    // Passes through the logo a second time within one run. The framework is still there, so the
    // launch count stays at 1 and the module list is not loaded again.
    Run("until object PlayButton\n tap PlayButton\n until scene Logo\n until scene Game");
    EXPECT_EQ(PelkoManager::GetNumAppLaunch(), 1);
    EXPECT_EQ(Ostrel::PlayerPrefs::GetInt("PELKO_numAppLaunch"), 1);
    EXPECT_THAT(Scenes::FindAll<PelkoManager>(), SizeIs(1));
    EXPECT_EQ(OlderDrivers(), 1U);
    EXPECT_THAT(Logged("Starting to load"), SizeIs(1));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

} // namespace
