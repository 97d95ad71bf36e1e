/*
 * Covers the sound and music switches, the component that pauses music around ads, and the fitting
 * of panels to the screen's safe area. The switch tests need only an empty scene, while the music
 * test launches the whole game because it works through posted messages. The safe area tests set
 * up the device first and then launch, as the screen is part of the device patch.
 */
#include "core/messaging/message_manager.h"
#include "core/prefs/player_prefs.h"
#include "engine/audio/audio_clip.h"
#include "support/app_test.h"
#include "ui/screen_fitting.h"
#include "ui/sound.h"

namespace {

using SoundSwitches = EmptySceneTest;

TEST_F(SoundSwitches, AreOnUntilSwitchedOffAndSetTheVolumes) {
    auto& source = Spawn<AudioSource>();
    // Nothing has been stored in the fresh data folder yet, so this shows the default.
    EXPECT_TRUE(SoundManager::GetSoundON());
    EXPECT_TRUE(SoundManager::getMusicON());
    SoundManager::AdjustMusic(source);
    EXPECT_EQ(source.volume, 1);
    EXPECT_FLOAT_EQ(SoundManager::AdjustVolume(0.7f), 0.7f);

    SoundManager::SetSoundON(false);
    SoundManager::SetMusicON(false);
    EXPECT_FALSE(Ostrel::PlayerPrefs::GetBool("soundsON"));
    EXPECT_FALSE(Ostrel::PlayerPrefs::GetBool("musicON"));
    EXPECT_EQ(SoundManager::AdjustVolume(0.7f), 0);
    SoundManager::AdjustSound(source);
    EXPECT_EQ(source.volume, 0);
    // Turned up again so that the next zero can only come from AdjustMusic, not from the call
    // before.
    source.volume = 1;
    SoundManager::AdjustMusic(source);
    EXPECT_EQ(source.volume, 0);
    // A missing source has to be accepted without an error.
    SoundManager::AdjustSound(nullptr);
}

using MusicPause = AppTest;

TEST_F(MusicPause, FollowsTheAdsWhileEnabled) {
    LaunchToGame();
    auto& music = Spawn<PauseMusic>([](PauseMusic& pause) { pause.Owner().Add<AudioSource>(); });
    AudioSource& source = *music.Owner().Get<AudioSource>();
    source.clip = AudioClip::Load("logo");
    // A looping clip doesn't end by itself, so a source that stops playing was paused by the
    // message.
    source.loop = true;
    source.Play();
    // The two frames give the notification time to arrive before the source is checked.
    const auto post = [this](std::string_view id) {
        MessageManager::main()->PostNotification(id, nullptr);
        Frames(2);
    };

    // Unpausing music that was never paused must leave it playing.
    post("AdvertisementManager.UnpauseMusic");
    EXPECT_TRUE(source.IsPlaying());
    post("AdvertisementManager.PauseMusic");
    EXPECT_FALSE(source.IsPlaying());
    post("AdvertisementManager.UnpauseMusic");
    EXPECT_TRUE(source.IsPlaying());

    // Switched off, it misses the pause.
    music.SetEnabled(false);
    post("AdvertisementManager.PauseMusic");
    EXPECT_TRUE(source.IsPlaying());
}

class SafeAreas : public AppTest {
protected:
    // The settings are made before the component's callbacks, and the panel is fitted by the time
    // Spawn returns. Tests can therefore read the anchors without running a frame.
    RectTransform& Panel(bool isBottomPanel = false) {
        return *Spawn<SafeArea>([isBottomPanel](SafeArea& area) {
                    area.Owner().Add<RectTransform>();
                    area.isBottomPanel = isBottomPanel;
                })
                    .Owner()
                    .GetRect();
    }
};

TEST_F(SafeAreas, FitTheirPanelOnceToTheScreensSafeArea) {
    device["screen"]["safeArea"] = {{"x", 0}, {"y", 48}, {"width", 540}, {"height", 852}};
    LaunchEmpty();
    RectTransform& panel = Panel();
    // Anchors are shares of the full screen. The area starts at 48 of 960, giving 0.05, and ends
    // at 48 + 852 = 900, giving 0.9375.
    EXPECT_EQ(panel.anchorMin, Vec2(0, 48.0f / 960));
    EXPECT_EQ(panel.anchorMax, Vec2(1, 900.0f / 960));
    EXPECT_EQ(panel.OffsetMin(), Vec2(0));
    EXPECT_EQ(panel.OffsetMax(), Vec2(0));
    EXPECT_THAT(Logged("New safe area applied to "),
                ElementsAre("New safe area applied to Test: x=0, y=48, w=540, h=852 on full extents w=540, h=960"));

    RectTransform& bottom = Panel(true);
    // A bottom panel ignores the lower inset and reaches the screen's edge, but keeps the upper
    // one.
    EXPECT_EQ(bottom.anchorMin, Vec2(0, 0));
    EXPECT_EQ(bottom.anchorMax, Vec2(1, 900.0f / 960));
}

TEST_F(SafeAreas, SimulateTheNotchOnlyInTheEditor) {
    for (const char* platform : {"Editor", "Android"}) {
        device["platform"] = platform;
        LaunchEmpty();
        RectTransform& panel = *Spawn<SafeArea>([](SafeArea& area) {
                                    area.Owner().Add<RectTransform>();
                                    area.Sim = SafeArea::SimDevice::iPhoneX;
                                })
                                    .Owner()
                                    .GetRect();
        // Comparing through a string_view compares the characters; two plain char pointers would
        // compare addresses.
        const bool simulated = platform == std::string_view("Editor");
        // In the editor the simulated inset is 102 of 2436 at the bottom, about 0.042. On Android
        // the simulation is ignored and the panel fills the screen.
        EXPECT_NEAR(panel.anchorMin.y, simulated ? 102.0f / 2436 : 0, 1e-5) << platform;
        EXPECT_NEAR(panel.anchorMax.y, simulated ? 2304.0f / 2436 : 1, 1e-5) << platform;
    }
}

TEST_F(SafeAreas, LatchTheFirstNotchFlagForTheRun) {
    LaunchEmpty();
    // The flag is read as soon as Spawn returns, because these objects are gone after the next
    // frame.
    const auto activator = [](bool test) {
        return Spawn<iPhoneXActivator>([test](iPhoneXActivator& made) { made.test = test; }).test;
    };
    EXPECT_FALSE(activator(false));
    // The first activator fixed the answer as false, so this one has its own true overwritten.
    EXPECT_FALSE(activator(true));
    Frames();
    EXPECT_THAT(Scenes::FindAll<iPhoneXActivator>(), IsEmpty());
    EXPECT_FALSE(iPhoneXActivator::deviceIsIphoneX());
}

} // namespace
