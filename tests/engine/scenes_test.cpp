/*
 * Drives the engine frame by frame and checks what it leaves behind: entries in the probes'
 * journal, lines in the log, exceptions and the state of the application. Scene requests and input
 * take effect as frames run, so the tests act first, run frames and then look. Calls such as
 * loading an asset or starting a sound are checked at once. Some driver calls run a frame of their
 * own, which the expected lists count in.
 */
#include "engine/assets/addressables.h"
#include "engine/audio/audio_source.h"
#include "engine/probe.h"
#include "engine/scene/animator.h"
#include "engine/system/url.h"

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

// Scenes and what lasts beyond them; assets; animation; input, sound and the platform's notices.

class SceneChanges : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The probe carries the name of its scene, so the journal tells which scene was really
        // built.
        for (const char* name : {"First", "Second"})
            Scenes::Register(name, [name](Object&) { SpawnProbe(name); });
    }
};

TEST_F(SceneChanges, GoByNameOrIndexAndTheLastRequestWins) {
    Scenes::Load("First");
    // The empty scene is active and First and Second were registered in that order, so its index
    // plus 2 is Second.
    Scenes::Load(Scenes::ActiveIndex() + 2);
    Frames();
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    // First leaves no trace: its request was replaced before a frame could act on it. The new
    // scene has not started or updated yet, as it was built after this frame's updates.
    EXPECT_THAT(journal, ElementsAre("Second create", "Second enable"));
    // A wrong name or index is refused at the call itself, not in a later frame.
    EXPECT_THROW(Scenes::Load("Third"), std::invalid_argument);
    EXPECT_THROW(Scenes::Load(-1), std::invalid_argument);
}

TEST_F(SceneChanges, HeldActivationWaitsWithTheSceneLoadedUntilItIsAllowed) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load("First");
    // Must be set before the next frame, which would otherwise activate the scene.
    load->allowActivation = false;
    const Task<> done = load->GetTask();
    Frames(3);
    EXPECT_EQ(load->Progress(), SceneLoad::readyProgress);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
    // Held back, the new scene has not created a single probe.
    EXPECT_THAT(journal, IsEmpty());

    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(SceneChanges, LeavePersistentObjectsAndTheirChildrenInPlace) {
    Probe& kept = SpawnProbe("kept");
    SpawnProbe("child", kept.Owner());
    Scenes::MakePersistent(kept.Owner());
    // The second call is deliberate: making an object persistent twice must change nothing.
    Scenes::MakePersistent(kept.Owner());
    SpawnProbe("lost");
    // Lets the first callbacks of the three probes pass, so that the journal below holds the scene
    // change alone.
    Frames();
    journal.clear();

    Scenes::Load("First");
    Frames();
    // The old scene gets its last update in the frame that replaces it, and is disabled and
    // destroyed before the new one is created. The kept object and its child go through neither.
    EXPECT_THAT(journal, ElementsAre("kept update", "child update", "lost update", "lost disable", "lost destroy",
                                     "First create", "First enable"));
    EXPECT_TRUE(Scenes::Find("kept") && Scenes::Find("child"));
    // A persistent object stays a root; it is not put under some holder object.
    EXPECT_FALSE(kept.Owner().Parent());
}

using Assets = EngineTest;

TEST_F(Assets, LoadOnceByNameAndAnAddressThatFailsIsOnlyAWarning) {
    const engine::Ref<Sprite> sprite = Sprite::Load("ui/rounded");
    EXPECT_EQ(Sprite::Load("ui/rounded"), sprite);
    Addressables::Register("good", "ui/rounded");
    // Registering does not look at the asset, so a bad name shows only when the address is loaded.
    Addressables::Register("bad", "ui/no-such-sprite");
    EXPECT_EQ(Addressables::LoadSprite("good"), sprite);
    EXPECT_FALSE(Addressables::LoadSprite("bad"));
    EXPECT_FALSE(Addressables::LoadSprite("unknown"));
    // One warning for two failed loads: the address that was never registered gives an empty
    // result without a warning.
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("no-such-sprite.svg")));
    EXPECT_THROW(Sprite::Open("../../app"), DataError) << "A name never leads out of its folder.";
    EXPECT_FALSE(Application::Failure()) << "None of this ends the run.";
}

// Unlike an address, a direct Load treats a missing asset as fatal: it throws, and also records
// the failure, asks the application to quit and sets its exit code.
TEST_F(Assets, AMissingAssetThatTheContentNeedsEndsTheRun) {
    EXPECT_THROW(Sprite::Load("ui/no-such-sprite"), DataError);
    EXPECT_THAT(Application::Failure(), Optional(HasSubstr("no-such-sprite.svg")));
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Application::ExitCode(), EXIT_FAILURE);
}

using Animation = EngineTest;

TEST_F(Animation, PlaysNamedStatesOnGameTimeAndFollowsItsBoolParameters) {
    std::vector<std::string> heard;
    auto& animator = Spawn<Animator>([&](Animator& a) {
        a.states = {
            {.name = "Idle", .seconds = 1, .pose = [&](float p) { heard.push_back(fmt::format("idle {}", p)); }},
            {.name = "Fall", .seconds = 0.5f, .next = "Fall", .onEnter = [&] { heard.push_back("fall"); }}};
        a.transitions = {{.from = "Idle", .to = "Fall", .parameter = "falling"}};
    });
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // The first state begins, and poses at 0, as the animator is spawned, before any frame has
    // run.
    EXPECT_THAT(heard, ElementsAre("idle 0"));
    Drive().SetFrameSeconds(0.25);
    Frames(5);
    // Quarter-second frames move a state of one second on by 0.25 each. The fifth frame adds
    // nothing: Idle names no next state and rests at its end.
    EXPECT_THAT(heard, ElementsAre("idle 0", "idle 0.25", "idle 0.5", "idle 0.75", "idle 1"));
    heard.clear();

    animator.SetBool("falling", true);
    Frames();
    EXPECT_EQ(animator.CurrentState(), "Fall");
    // Fall lasts 0.5 seconds, so two frames of 0.25 bring it to its end and it is entered a second
    // time.
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("fall", "fall")) << "Its own name as the next state loops it.";
    EXPECT_THROW(animator.Play("Jump"), std::invalid_argument);

    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "Enabled again, it begins again.";
}

using Notices = EngineTest;

TEST_F(Notices, TouchesBeginAreHeldAndEnd) {
    const auto phases = [] {
        std::vector<TouchPhase> all;
        for (const Touch& touch : Input::Touches())
            all.push_back(touch.phase);
        return all;
    };
    std::vector<std::vector<TouchPhase>> seen;
    // The probe reads the touches once in each update, so seen gets one list per frame.
    SpawnProbe("reader").onUpdate = [&] { seen.push_back(phases()); };
    // The number is how many fingers are down, and each such call runs a frame: three calls and
    // one Frames give the four lists below. A lifted finger is still listed for one frame, as
    // Ended.
    Drive().Touches(2);
    Drive().Touches(1);
    Frames();
    Drive().Touches(0);
    using enum TouchPhase;
    EXPECT_THAT(
        seen, ElementsAre(ElementsAre(Began, Began), ElementsAre(Held, Ended), ElementsAre(Held), ElementsAre(Ended)));
}

TEST_F(Notices, KeysArePressedForOneFrameAndGoByNameInAnyCase) {
    std::vector<bool> pressed;
    SpawnProbe("reader").onUpdate = [&] { pressed.push_back(Input::KeyPressed("escape")); };
    Frames();
    // Key and the script command below each run a frame in which the key is down; the three calls
    // of Frames give the false entries between them.
    Drive().Key("Escape");
    Frames();
    Run("key escape");
    Frames();
    EXPECT_THAT(pressed, ElementsAre(false, true, false, true, false));
}

TEST_F(Notices, PauseAndLowMemoryReachTheirListeners) {
    std::vector<std::string> heard;
    Application::Paused().Add([&](bool paused) { heard.push_back(paused ? "paused" : "back"); });
    Application::LowMemory().Add([&] { heard.push_back("low memory"); });
    // The script takes one command a line, and pause alone covers both the going and the coming
    // back.
    Run("pause\nlow-memory");
    EXPECT_THAT(heard, ElementsAre("paused", "back", "low memory"));
}

TEST_F(Notices, TextThatIsNoLinkIsNeverOpened) {
    // An opener could take the first of these for an option and the second for a file.
    for (const std::string text : {"--help", "/etc/passwd", "no link at all", ""}) {
        ClearLog();
        Url::Open(text);
        EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("Not a link"))) << text;
    }
}

TEST_F(Notices, ALinkThatTheDesktopCannotOpenLeavesOneErrorAndNothingOfTheOpener) {
    // A desktop opener that finds no program for the link, and says so at length, as the real one does.
    const std::filesystem::path withOpener = dataFolder / "with-opener", withoutOpener = dataFolder / "without";
    std::filesystem::create_directories(withOpener);
    std::filesystem::create_directories(withoutOpener);
    std::ofstream(withOpener / "xdg-open") << "#!/bin/sh\n"
                                              "for n in 1 2 3 4 5 6 7 8 9 10; do\n"
                                              "    echo \"opener: $n: www-browser: not found\"\n"
                                              "    echo \"opener: $n: lynx: not found\" >&2\n"
                                              "done\n"
                                              "exit 3\n";
    // Without the right to execute, the script could not start and this case would turn into the
    // other one.
    std::filesystem::permissions(withOpener / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string path = std::getenv("PATH");
    const struct {
        std::filesystem::path folder;
        std::string line;
    } cases[] = {
        {withOpener, "Cannot open mailto:support@example.com?subject=Hi: no program of the desktop opens it"},
        {withoutOpener, "Cannot open mailto:support@example.com?subject=Hi: xdg-open cannot start"},
    };
    for (const auto& row : cases) {
        // The folder replaces the whole search path, so an opener installed on the machine is not
        // found. The script still runs, as it names its shell in full and uses only what is built
        // into it.
        setenv("PATH", row.folder.c_str(), 1);
        ClearLog();
        // As in a player's run, where the log is off: the line still comes.
        Log::SetEnabled(false);
        // Captures what the whole process writes, including a child that inherits its output, so
        // stray lines of the opener would show up here.
        internal::CaptureStdout();
        internal::CaptureStderr();
        Url::Open("mailto:support@example.com?subject=Hi");
        // Waits for an opener that the engine has not yet reaped to end, and leaves it for the engine to reap.
        siginfo_t ended{};
        // Where no child was started there is nothing to wait for, and the call returns at once
        // with an error.
        waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT);
        // The engine reaps the ended opener in this frame and logs its failure.
        Frames();
        const std::string printed = internal::GetCapturedStdout() + internal::GetCapturedStderr();
        setenv("PATH", path.c_str(), 1);
        EXPECT_THAT(printed, Not(HasSubstr("opener:"))) << row.folder;
        EXPECT_THAT(Logged(), ElementsAre(StartsWith(row.line))) << row.folder;
    }
}

TEST_F(Notices, SoundsPlayInSilenceWithoutASoundCard) {
    std::vector<std::string> heard;
    auto& source = Spawn<AudioSource>([](AudioSource& s) {
        s.clip = AudioClip::Load("music_1");
        s.loop = true;
        s.playOnEnable = true;
    });
    source.oneShotPlayed.Add([&](const AudioClip& clip) { heard.push_back(clip.name); });
    // True before any frame has run, since playOnEnable was set while the object was being built.
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(AudioClip::Load("merge"));
    // The looping clip is not reported here: the event is for one-shots.
    EXPECT_THAT(heard, ElementsAre("merge"));

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Audio::SetListenerPaused(true);
    Frames();
    EXPECT_TRUE(source.IsPlaying()) << "Pausing the listener holds the sound, not the source.";
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "Hiding it ends what it plays.";
}
