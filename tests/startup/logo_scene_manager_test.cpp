/*
 * Drives a `LogoSceneManager` that the tests build by hand inside a running app, and follows it
 * from the logo through an optional splash panel to the consent step, or from the closing of the
 * terms to the next scene. Arrival at the consent step is read from the log, scene changes from
 * the active scene's name or a counting builder.
 */
#include "content/content.h"
#include "core/messaging/message_manager.h"
#include "core/prefs/player_prefs.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "startup/logo_scene_manager.h"
#include "support/app_test.h"

namespace {

class OlderLogoDriver : public AppTest {
protected:
    // Supplies the canvas, both images and the audio source that the driver fills in or plays;
    // each call creates a further driver.
    static LogoSceneManager& Driver() {
        return Spawn<LogoSceneManager>([](LogoSceneManager& driver) {
            Object& canvas = driver.Owner().AddChild("Canvas");
            driver.backgroundImage = canvas.AddChild("Background").Add<Image>();
            driver.logoImage = canvas.AddChild("Logo").Add<Image>();
            driver.audioSource = driver.Owner().Add<AudioSource>();
        });
    }

    // How often the driver has reached the consent step, by the line it logs there.
    std::size_t Steps() const { return Logged("LoadGDPR").size(); }
};

TEST_F(OlderLogoDriver, ShowsTheLogoAndReachesTheConsentStepAfterItsTime) {
    settings["encryptedPlayerPrefs"] = false;
    LaunchToGame();
    LogoSceneManager& driver = Driver();
    EXPECT_FALSE(*Ostrel::PlayerPrefs::securityModeEnabled);
    EXPECT_EQ(driver.backgroundImage->sprite, Sprite::Load("backgrounds/logo"));
    EXPECT_TRUE(driver.logoImage->preserveAspect);
    EXPECT_EQ(driver.audioSource->clip, AudioClip::Load("logo"));
    Frames();
    EXPECT_TRUE(driver.Owner().FindChild("Toast(Clone)"));

    // The two waits bracket three seconds: no step yet after 2.9, one after 3.1. The longer wait
    // further down shows that the step does not repeat.
    Wait(2.9);
    EXPECT_EQ(Steps(), 0U);
    Wait(0.2);
    EXPECT_EQ(Steps(), 1U);
    EXPECT_TRUE(driver.isAnimationOver);
    Wait(5);
    EXPECT_EQ(Steps(), 1U);
}

TEST_F(OlderLogoDriver, WaitsForTheSplashPanelsButton) {
    struct Case {
        Json splash;
        std::string button;
    };
    // The update dialog serves as a splash panel with buttons, the touch layer as one without.
    for (const Case& c : {Case{"UpdateDialog", "UpdateButton"}, Case{"TouchLayer", ""}}) {
        settings["splashPanel"] = c.splash;
        LaunchToGame();
        LogoSceneManager& driver = Driver();
        Wait(3.1);
        EXPECT_TRUE(
            driver.backgroundImage->Owner().Parent()->FindChild(fmt::format("{}(Clone)", std::string(c.splash))));
        // By now a panel without a button has let the driver go on by itself, whereas one with a
        // button still holds it at 0 steps until the tap.
        Wait(3);
        EXPECT_EQ(Steps(), c.button.empty() ? 1U : 0U) << c.splash;
        if (!c.button.empty()) {
            Tap(c.button);
            EXPECT_EQ(Steps(), 1U);
        }
    }
}

TEST_F(OlderLogoDriver, LoadsTheGameOnceHoweverOftenTheTermsClose) {
    LaunchToGame();
    int loads = 0;
    // Registered after the launch, so the launch's own load of the scene is not counted. It still
    // builds the real scene.
    Scenes::Register("Game", [&loads](Object& scene) {
        ++loads;
        content::BuildGameScene(scene);
    });
    int posts = 0;
    MessageManager::main()->AddObserver("AnalyticsManager.TrackBase", [&posts](const Pelko::Message&) { ++posts; });
    LogoSceneManager& driver = Driver();
    // Keeps the driver alive through the scene change that it starts itself.
    Scenes::MakePersistent(driver.Owner());
    driver.TermsOfServiceDialogClosed();
    Wait(0.5);
    // Comes half a second after the first call; neither the load nor the tracking message may
    // happen again.
    driver.TermsOfServiceDialogClosed();
    Wait(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(posts, 1);
}

TEST_F(OlderLogoDriver, StaysOnTheLogoWithoutASceneToLoad) {
    LaunchEmpty();
    PelkoSettings::Load()->sceneToLoad = "";
    LogoSceneManager& driver = Driver();
    driver.TermsOfServiceDialogClosed();
    // Far longer than the three seconds after which the driver otherwise takes the consent step.
    Wait(10);
    EXPECT_EQ(Steps(), 0U);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

TEST_F(OlderLogoDriver, LoadsTheSceneEvenWithoutABus) {
    // An empty launch has no message manager, so the load must not depend on the tracking message
    // being delivered.
    LaunchEmpty();
    PelkoSettings::Load()->sceneToLoad = "Other";
    Scenes::Register("Other", [](Object&) {});
    Driver().TermsOfServiceDialogClosed();
    Wait(1.5);
    EXPECT_EQ(Scenes::ActiveName(), "Other");
}

} // namespace
