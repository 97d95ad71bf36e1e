#include "content/content.h"
#include "core/prefs/player_prefs.h"
#include "startup/boot_loader.h"
#include "support/app_test.h"

namespace {

class Boot : public AppTest {
protected:
    /// Launches with listeners on the boot loader's events, which record into `reports`.
    void LaunchListening() {
        Launch();
        Scenes::Register("Boot", [this](Object& scene) {
            content::BuildBootScene(scene);
            BootLoader& loader = *scene.GetInChildren<BootLoader>();
            loader.m_OnStatusUpdated.Add([this](std::string_view status) { reports.emplace_back(status); });
            loader.m_OnProgressFinished.Add([this] { reports.emplace_back("finished"); });
        });
    }

    std::vector<std::string> reports;
};

TEST_F(Boot, ReportsEachStepOnceAndHandsOverToTheLogo) {
    LaunchListening();
    // The app opens on the boot scene: its first frame already begins the boot.
    Frames(1);
    EXPECT_THAT(reports, ElementsAre("Initializing..."));
    Frames(2);
    EXPECT_FALSE(Application::IsDeveloperConsoleEnabled());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_THAT(reports, ElementsAre("Initializing..."));

    Drive().UntilScene("Logo");
    EXPECT_THAT(reports, ElementsAre("Initializing...", "Preparing game...", "Ready!", "finished"));
    EXPECT_THAT(Logged("PELKO :: BootLoader Initializing "), SizeIs(1));
    EXPECT_THAT(Logged(), Contains("DEBUG ACTIVADO = False"));
    EXPECT_FALSE(Ostrel::PlayerPrefs::HasKey("pelko"));
}

TEST_F(Boot, KeepsTheLogOnOnlyForExactlySixFingers) {
    settings["activateLog"] = false;
    for (const int fingers : {5, 6, 7}) {
        Launch();
        Drive().Touches(fingers);
        Drive().UntilScene("Logo");
        Drive().Touches(0);
        const bool kept = fingers == 6;
        EXPECT_THAT(Logged(), Contains(kept ? "DEBUG ACTIVADO = True" : "DEBUG ACTIVADO = False")) << fingers;
        EXPECT_EQ(Log::IsEnabled(), kept) << fingers;
    }
}

TEST_F(Boot, GoesOnWithoutAnUpdateModuleInItsTemplate) {
    Launch();
    Template::Register("UpdateManager", [](Object& root) { root.AddChild("NoModule"); });
    Drive().UntilScene("Logo");
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No se ha podido instanciar el UpdateManager desde el prefab."));
    EXPECT_THAT(Logged("UpdateManager Start"), IsEmpty());
}

} // namespace
