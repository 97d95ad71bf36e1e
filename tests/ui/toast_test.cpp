/*
 * Plays messages through the live toast and checks what is on screen, and how large it is, as time
 * passes. Each test starts from a launch into the game and reads the toast's message box and text
 * directly. Messages queue up, so a test that measures one waits until the one before has gone.
 */
#include "engine/system/screen.h"
#include "support/app_test.h"
#include "ui/pelko_toast.h"

namespace {

class Toasts : public AppTest {
protected:
    void SetUp() override { LaunchToGame(); }

    static PelkoToast& Toast() { return *PelkoToast::Instance(); }

    /// The text on screen, or nothing while no toast is up.
    static std::string Shown(PelkoToast& toast = Toast()) {
        return toast.messageTransform->Owner().IsActive() ? toast.textContainer->text : "";
    }

    static float Width(PelkoToast& toast = Toast()) { return toast.messageTransform->Extent().x; }
};

TEST_F(Toasts, ShowOneAtATimeEachForItsOwnTimeAndASecondToHide) {
    Toast().ShowMessage("first", 2);
    Toast().ShowMessage("second", 3);
    Toast().ShowMessage("third", 1);

    // With a second to hide added to each, the first message holds from 0 to 3 s, the second from
    // 3 to 7 and the third from 7 to 9.
    struct Sample {
        double at;
        std::string shown;
    };
    double elapsed = 0;
    for (const Sample& sample : {Sample{1.9, "first"},
                                 {2.9, "first"},
                                 {3.1, "second"},
                                 {6.9, "second"},
                                 {7.1, "third"},
                                 {8.9, "third"},
                                 {9.1, ""}}) {
        // Sample times count from the start, so the difference is waited: 1.9 s, then 1.0, then
        // 0.2.
        Wait(sample.at - elapsed);
        elapsed = sample.at;
        EXPECT_EQ(Shown(), sample.shown) << "at " << sample.at << " s";
    }
}

TEST_F(Toasts, StayWhileTimeIsStopped) {
    Toast().TestMessage("paused");
    Time::SetScale(0);
    Wait(10);
    EXPECT_EQ(Shown(), "paused");
    Time::SetScale(1);
    // The ten stopped seconds used up nothing: the toast still has its whole 4 s, and goes between
    // 3.9 and 4.1.
    Wait(3.9);
    EXPECT_EQ(Shown(), "paused");
    Wait(0.2);
    EXPECT_EQ(Shown(), "");
}

TEST_F(Toasts, GrowWithTheirTextUpToEightTenthsOfTheScreen) {
    // On a screen 540 wide this is 540 / 1.1 * 0.8, about 392.7.
    const float widest = static_cast<float>(Screen::Width()) / 1.1f * 0.8f;
    Toast().ShowMessage("Saved!", 1);
    Frames(2);
    const float shortWidth = Width();
    EXPECT_GT(shortWidth, 0);
    EXPECT_LT(shortWidth, widest);
    // One second shown and one to hide, so the next message is not queued behind this one.
    Wait(2.1);

    Toast().ShowMessage("A message long enough that it can never fit on one line of a phone held upright", 1);
    Frames(2);
    EXPECT_FLOAT_EQ(Width(), widest);
    // Taller than two font sizes: the text has wrapped instead of running past the limit.
    EXPECT_GT(Toast().messageTransform->Extent().y, Toast().textContainer->fontSize * 2);
    Wait(2.1);

    // The next short one is measured afresh.
    Toast().ShowMessage("Saved!", 1);
    Frames(2);
    EXPECT_FLOAT_EQ(Width(), shortWidth);
}

TEST_F(Toasts, NewestModuleTakesThePlaceWhileTheFirstKeepsItsOwnQueue) {
    PelkoToast& first = Toast();
    first.ShowMessage("from the first", 1);
    Object& copy = Template::Load("Toast")->Instantiate();
    Frames();
    PelkoToast& second = Toast();
    EXPECT_EQ(&second, copy.Get<PelkoToast>().Get());
    second.ShowMessage("from the second", 1);
    first.ShowMessage("first again", 1);
    // The instance has changed by now, so each toast is passed to the helpers by reference.
    Wait(0.5);
    EXPECT_EQ(Shown(first), "from the first");
    EXPECT_EQ(Shown(second), "from the second");
    Wait(2);
    EXPECT_EQ(Shown(first), "first again");
}

} // namespace
