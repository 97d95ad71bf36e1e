/*
 * Checks how AutoQualityFPS moves the quality level with the frame rate, and how FPSLogger keeps
 * its rates and switches itself off. The stepping tests set the length of a frame, let time pass
 * and compare the decisions found in the log; the logger's tests read its state directly.
 * Successive waits in a test add up, so the seconds of a later step count from the component's
 * spawning.
 */
#include "engine/system/quality.h"
#include "performance/auto_quality_fps.h"
#include "performance/fps_logger.h"
#include "support/app_test.h"

namespace {

class QualityStepping : public AppTest {
protected:
    QualityStepping() { LaunchEmpty(); }

    // The default of 120 seconds lies beyond the runs of the tests that use it, the longest being
    // 34.6, so none of them settles by accident.
    AutoQualityFPS& Stepper(float fixAfter = 120) {
        return Spawn<AutoQualityFPS>(
            [fixAfter](AutoQualityFPS& stepper) { stepper.StayOnTheMostUsedQualitySettingsAfter = fixAfter; });
    }

    void RunAt(double framesPerSecond, double seconds) {
        // Sets a fixed frame length, 0.025 s for 40 frames per second, which also holds for later
        // waits until it is set again.
        Drive().SetFrameSeconds(1 / framesPerSecond);
        Wait(seconds);
    }

    std::vector<std::string> Decisions() const {
        std::vector<std::string> lines;
        // Leaves out the first letter to match both "Quality" and "quality", while the "Current
        // FPS" lines stay out.
        for (const std::string& line : Logged())
            if (line.find("uality") != line.npos || line.starts_with("Between"))
                lines.push_back(line);
        return lines;
    }
};

TEST_F(QualityStepping, StepsDownEveryTwoSecondsOfSlowFramesToTheLowestLevel) {
    Stepper();
    // The first decision falls at about 4 s and the others 2 s apart: 4, 6, 8, 10, 12 and 14 make
    // six within these 15.9 s.
    RunAt(40, 3.9);
    EXPECT_THAT(Decisions(), IsEmpty());
    RunAt(40, 12);
    EXPECT_THAT(Decisions(),
                ElementsAre("Decreasing Quality Level from (5) to (4)", "Decreasing Quality Level from (4) to (3)",
                            "Decreasing Quality Level from (3) to (2)", "Decreasing Quality Level from (2) to (1)",
                            "Decreasing Quality Level from (1) to (0)", "Currently in the lowest quality level (0)"));
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_THAT(Logged("Current FPS = "), Each(StartsWith("Current FPS = 4")));
}

TEST_F(QualityStepping, ChecksOnlyEveryHalfMinuteOnceTheRateIsGood) {
    Stepper();
    RunAt(60, 4.1);
    EXPECT_THAT(Decisions(), ElementsAre("Between min and max fps: No changes to the current quality level (5)"));
    // Brings the total to 33.6 s, just short of the second check, which comes 30 s after the first
    // at about 4.
    RunAt(60, 29.5);
    EXPECT_THAT(Decisions(), SizeIs(1));
    RunAt(60, 1);
    EXPECT_THAT(Decisions(), SizeIs(2));
}

TEST_F(QualityStepping, SettlesOnTheMostUsedLevelTheLowestOfATie) {
    Quality::SetLevel(0);
    // With 8 s to settle, there is time for one slow check at level 0 and two fast ones that climb
    // to 2. No level then leads, and the lowest is taken.
    AutoQualityFPS& stepper = Stepper(8);
    RunAt(40, 4.1);
    RunAt(100, 4.1);
    EXPECT_THAT(Decisions(),
                ElementsAre("Currently in the lowest quality level (0)", "Increasing Quality Level from (0) to (1)",
                            "Increasing Quality Level from (1) to (2)", "The most used quality level is (0).",
                            "Changing quality level from (2) to (0)."));
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_FALSE(stepper.IsEnabled());
}

TEST_F(QualityStepping, NeverSettlesWithoutASettlingTime) {
    AutoQualityFPS& stepper = Stepper(0);
    // Runs well past the default settling time, to show that zero means never and not at once.
    RunAt(60, 200);
    EXPECT_TRUE(stepper.IsEnabled());
    EXPECT_THAT(Logged("most used"), IsEmpty());
}

TEST_F(QualityStepping, LeavesOutFramesOnAStoppedGame) {
    Stepper();
    RunAt(60, 3);
    // Only 3 + 1.1 = 4.1 s pass with the game running, just enough for one decision.
    Time::SetScale(0);
    RunAt(60, 10);
    Time::SetScale(1);
    RunAt(60, 1.1);
    EXPECT_THAT(Decisions(), ElementsAre(StartsWith("Between min and max fps")));
}

class FrameRateLog : public AppTest {
protected:
    static FPSLogger& Logger() { return Spawn<FPSLogger>(); }
};

TEST_F(FrameRateLog, SwitchesItselfOffTenSecondsInUnlessTheSettingsAskForIt) {
    LaunchToGame();
    FPSLogger& logger = Logger();
    Wait(9.9);
    EXPECT_TRUE(logger.IsEnabled());
    Wait(0.2);
    EXPECT_FALSE(logger.IsEnabled());
}

TEST_F(FrameRateLog, SwitchesItselfOffWithoutAFramework) {
    LaunchEmpty();
    FPSLogger& logger = Logger();
    Wait(11);
    EXPECT_FALSE(logger.IsEnabled());
}

TEST_F(FrameRateLog, KeepsAMinuteOfFrameRates) {
    // Has to be set before the launch, or the logger would switch itself off as in the tests
    // above.
    settings["activateFPSLog"] = true;
    LaunchToGame();
    FPSLogger& logger = Logger();
    Wait(11);
    ASSERT_TRUE(logger.IsEnabled());
    // One frame of 0.1 s puts a rate of 10 into the history, as a mark to follow.
    Drive().SetFrameSeconds(0.1);
    Frames();
    // A frame of no length has no rate, and must not make the sum endless.
    Drive().SetFrameSeconds(0);
    Frames();
    Drive().SetFrameSeconds(1.0 / 60);
    Wait(30);
    EXPECT_FLOAT_EQ(logger.currentFPS(), 60);
    EXPECT_NEAR(logger.minFPSHistory(), 10, 1e-3);

    // After 61 s the mark has left the history, which now holds 60 frames a second for 60 s at a
    // rate of 60. The sum may be off by two frames' worth, 120.
    Wait(31);
    EXPECT_FLOAT_EQ(logger.minFPSHistory(), 60);
    EXPECT_NEAR(logger.sumFPSHistory(), 60 * 60 * 60, 120);
}

} // namespace
