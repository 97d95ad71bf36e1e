/*
 * Runs the boot scene up to the logo or the first round and checks what the boot reports, logs and
 * prepares on its way. `LaunchListening` hooks into the loader's events, while the picture tests
 * compare how often each sprite on screen has been rasterised before and after a frame is drawn.
 * The order within a test matters: fingers are put down and the screen is sized before the boot
 * reaches the step that reads them.
 */
#include "content/content.h"
#include "core/prefs/player_prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/system/preferences.h"
#include "engine/ui/graphic.h"
#include "game/game_manager.h"
#include "game/keys.h"
#include "startup/boot_loader.h"
#include "support/app_test.h"

#include <map>

namespace {

class Boot : public AppTest {
protected:
    /// Launches with listeners on the boot loader's events, which record into `reports`.
    void LaunchListening() {
        // The listeners have to be on the loader before its first frame reports, so the scene's
        // builder is replaced and they are added while the scene is built.
        Launch();
        Scenes::Register("Boot", [this](Object& scene) {
            content::BuildBootScene(scene);
            BootLoader& loader = *scene.GetInChildren<BootLoader>();
            loader.m_OnStatusUpdated.Add([this](std::string_view status) { reports.emplace_back(status); });
            loader.m_OnProgressFinished.Add([this] { reports.emplace_back("finished"); });
        });
    }

    // Status texts and the final "finished" share one list, which keeps their order relative to
    // each other.
    std::vector<std::string> reports;
};

/// How many times each picture that the screen shows now has been rasterised.
std::map<std::string, int> RasterisationsOnScreen() {
    // Keyed by the sprite's name, so a picture shown by several objects has one entry.
    std::map<std::string, int> counts;
    const auto note = [&](const engine::Ref<Sprite>& sprite) {
        // A renderer or image may have no picture set.
        if (sprite)
            counts[sprite->name] = sprite->Rasterisations();
    };
    for (const engine::Ref<SpriteRenderer>& renderer : Scenes::FindAll<SpriteRenderer>())
        note(renderer->sprite);
    for (const engine::Ref<Image>& image : Scenes::FindAll<Image>())
        note(image->sprite);
    return counts;
}

TEST_F(Boot, ReportsEachStepOnceAndHandsOverToTheLogo) {
    LaunchListening();
    // The app opens on the boot scene: its first frame already begins the boot.
    Frames(1);
    EXPECT_THAT(reports, ElementsAre("Initializing..."));
    // Three frames in, the console and the frame rate are already set, but the status has not
    // moved on.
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
    // With the settings' switch off, the fingers alone decide whether the log stays on.
    settings["activateLog"] = false;
    for (const int fingers : {5, 6, 7}) {
        Launch();
        // The fingers must be down while the boot runs; they are lifted once the logo is reached.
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
    // The template's root gets a bare child and no module. The boot logs an error and carries on
    // to the logo.
    Template::Register("UpdateManager", [](Object& root) { root.AddChild("NoModule"); });
    Drive().UntilScene("Logo");
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No se ha podido instanciar el UpdateManager desde el prefab."));
    EXPECT_THAT(Logged("UpdateManager Start"), IsEmpty());
}

TEST_F(Boot, PreparesNothingWhereNothingIsDrawn) {
    // No capture is taken in this test, so the launch has no renderer to prepare pictures for.
    Launch();
    Drive().UntilScene("Game");
    // Lets pending background work finish, so that a late rasterisation would still be counted.
    Background::Drain();
    Frames(1);
    const std::map<std::string, int> shown = RasterisationsOnScreen();
    // Guards the next check, which would pass on an empty map.
    EXPECT_THAT(shown, Contains(Key("game/container")));
    EXPECT_THAT(shown, Each(Pair(_, 0)));
}

TEST_F(Boot, RasterisesWhileItWaitsJustThePicturesThatTheFirstFrameOfTheRoundShows) {
    // The pictures of which the round shows one or some, as its draws pick them and as the sound switch is stored.
    std::vector<std::string> choices = {"icons/sound_on", "icons/sound_off"};
    for (int i = 1; i <= GameManager::backgroundCount; ++i)
        choices.push_back(fmt::format("backgrounds/{}", i));
    // Five numbers with three layers each give fifteen ball pictures.
    for (const std::string_view number : {"2", "4", "8", "16", "32"})
        for (const std::string_view layer : {"idle", "number", "preview"})
            choices.push_back(fmt::format("balls/{}_{}", number, layer));

    // The cases vary the screen's size, the seed behind the round's draws and the stored sound
    // switch, since each can change which pictures the first frame needs.
    const struct {
        int width, height;
        std::uint32_t seed;
        std::string_view soundSwitch;
    } cases[] = {{540, 960, 1, ""}, {1080, 2340, 2, "false"}, {1536, 2048, 3, "true"}, {540, 960, 4, "false"}};
    for (const auto& [width, height, launchSeed, soundSwitch] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}, seed {}, sound \"{}\"", width, height, launchSeed, soundSwitch));
        device["screen"].update({{"width", width}, {"height", height}});
        seed = launchSeed;
        Launch();
        if (!soundSwitch.empty())
            engine::Preferences::SetString(Keys::soundEnable, soundSwitch);
        // A capture gives the launch the renderer that a window would.
        Drive().Screenshot();
        Drive().UntilScene("Logo");
        // The pool has had the boot's waits; waiting for it here keeps the run the same from one test to the next.
        Background::Drain();
        Drive().UntilScene("Game");
        Frames(1);
        // Taken before the round's frame is captured, so these counts come from preparation alone.
        const std::map<std::string, int> prepared = RasterisationsOnScreen();
        EXPECT_THAT(prepared, Contains(Pair("game/container", 1)));
        EXPECT_THAT(prepared, Contains(Pair("ui/button_round", 1)));
        // A choice that this round shows must have been rasterised once, and one that it does not
        // show not at all: guessing too much fails like guessing too little.
        for (const std::string& choice : choices)
            EXPECT_EQ(Sprite::Load(choice)->Rasterisations(), prepared.contains(choice) ? 1 : 0) << choice;
        // Draws the frame. A picture that was not prepared would be rasterised now, and its count
        // would differ from the snapshot.
        Drive().Screenshot();
        EXPECT_EQ(RasterisationsOnScreen(), prepared) << "The first frame of the round rasterised these itself.";
    }
}

} // namespace
