/*
 * Feeds frame times by hand to PerformanceMonitorManager and checks its load flags, spikes,
 * logging and quality changes. The load flag depends on the average over a ring of 60 frames and
 * on the state reached so far, so the order and the number of fed frames matter. Other tests go
 * through the whole app for scene changes, the target frame rate and low-memory notices.
 */
#include "engine/system/quality.h"
#include "performance/performance_monitor_manager.h"
#include "support/app_test.h"

namespace {

class PerformanceMonitor : public AppTest {
protected:
    // The comma makes the empty app launch before the monitor is spawned into it, and both are
    // done before a test's body starts.
    PerformanceMonitorManager& monitor = (LaunchEmpty(), Spawn<PerformanceMonitorManager>());

    /// Feeds frames of that many milliseconds, and answers the high-load flag after each.
    std::vector<bool> Feed(int frames, float milliseconds) {
        std::vector<bool> flags;
        for (int frame = 0; frame < frames; ++frame) {
            // The monitor takes seconds. The second argument is false here to keep the frame times
            // out of the log.
            monitor.CheckPerformance(milliseconds / 1000, false);
            flags.push_back(monitor.HasSustainedHighLoad());
        }
        return flags;
    }
};

TEST_F(PerformanceMonitor, FlagsSustainedLoadOnlyOnceTheAverageHasCrossedBothThresholds) {
    // Never before the ring is full, however slow.
    EXPECT_THAT(Feed(59, 200), Each(false));
    // The first full ring enters, the next frame confirms.
    EXPECT_THAT(Feed(2, 70), ElementsAre(false, true));
    // Coming down, 48 ms is below the first threshold but not the second, 45.9.
    EXPECT_THAT(Feed(60, 48), Each(true));
    // Each 40 ms frame replaces one of 48, so the average is 48 - 8n/60. After 15 frames it is
    // 46.0, still above 45.9, and the sixteenth brings it to 45.87.
    EXPECT_THAT(Feed(15, 40), Each(true));
    EXPECT_THAT(Feed(1, 40), ElementsAre(false));
}

TEST_F(PerformanceMonitor, WaitsOnTheWayInHoweverTheLoadSwings) {
    // An average of 63 ms stays below the 66 that would confirm the load, however long it lasts.
    EXPECT_THAT(Feed(120, 63), Each(false));
    // Entering stays entering even through a calm spell, and goes on at the first average above 66.
    EXPECT_THAT(Feed(60, 20), Each(false));
    // From 20 ms the average rises by 80/60 a frame and passes 66 at the 35th, so only the last
    // flag is looked at.
    EXPECT_TRUE(Feed(60, 100).back());
}

TEST_F(PerformanceMonitor, LogsItsFrameTimesInTheLogsNumberForm) {
    // The sixtieth frame fills the ring and brings the line out. A 64th of a second is exactly
    // 15.625 ms, and 1e-8 s is 1e-5 ms, small enough to need an exponent.
    for (int frame = 0; frame < 60; ++frame)
        monitor.CheckPerformance(frame == 59 ? 1e-8f : 1.0f / 64, true);
    EXPECT_THAT(Logged("PerformanceMonitor >> "), ElementsAre(EndsWith(" 15.625 15.625 1E-05 ")));
}

TEST_F(PerformanceMonitor, TellsASpikeForExactlyItsFrame) {
    const auto spikes = [&](std::initializer_list<float> frames) {
        std::vector<bool> seen;
        for (const float milliseconds : frames) {
            monitor.CheckPerformance(milliseconds / 1000, false);
            seen.push_back(monitor.IsExperiencingSpike() && monitor.isHighCPULoad());
        }
        return seen;
    };
    // A frame of 80 ms is no spike but one of 81 is. The last one counts although the frame before
    // it was slow too.
    EXPECT_THAT(spikes({16, 81, 16, 80, 120}), ElementsAre(false, true, false, false, true));
}

TEST_F(PerformanceMonitor, KeepsTheFrameRateThroughAFrameOfNoLength) {
    monitor.CheckPerformance(0.025f, false);
    EXPECT_FLOAT_EQ(monitor.FPS(), 40);
    // A frame of no length has no rate, so the 40 from 1 / 0.025 has to stand.
    monitor.CheckPerformance(0, false);
    EXPECT_FLOAT_EQ(monitor.FPS(), 40);
    EXPECT_FALSE(monitor.IsExperiencingSpike());
}

TEST_F(PerformanceMonitor, AimsAtThirtyFramesOnTheLowerQualityLevels) {
    for (const auto& [level, rate] : {std::pair{2, 30}, {3, 60}, {0, 30}}) {
        // Launches afresh for each level, as a second monitor would not stay beside the first. The
        // level is set before the spawn, and the order 2, 3, 0 makes the target change both ways.
        LaunchEmpty();
        Quality::SetLevel(level);
        Spawn<PerformanceMonitorManager>();
        EXPECT_EQ(Application::TargetFrameRate(), rate) << level;
    }
}

TEST_F(PerformanceMonitor, StaysTheOnlyOneAndOutlivesItsScene) {
    // Holds a reference to the object, not to the component, and it turns false once the surplus
    // monitor has been destroyed.
    const engine::Ref<Object> second = Spawn<PerformanceMonitorManager>().Owner();
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(PerformanceMonitorManager::Instance().Get(), &monitor);
    Scenes::Load("Empty");
    Frames(2);
    EXPECT_TRUE(PerformanceMonitorManager::Instance());
}

TEST_F(PerformanceMonitor, FoldsRepeatedLinesIntoACount) {
    for (const char* line : {"slow", "slow", "slow"})
        monitor.LogConditionally(line, false);
    // Repeated lines are held back until the call below, which writes the text once plain and once
    // with its count.
    EXPECT_THAT(Logged("slow"), IsEmpty());
    monitor.LogConditionally("calm", true);
    EXPECT_THAT(Logged("slow"), ElementsAre("slow", "slow(x3)"));
    EXPECT_THAT(Logged("calm"), SizeIs(1));
}

TEST_F(PerformanceMonitor, LowersTheQualityOnALowMemoryNoticeDownToTheLowest) {
    LaunchToGame();
    Quality::SetLevel(1);
    // The first notice takes the level from 1 to 0. The second finds nothing lower and leaves it
    // there, but is still logged.
    for (const int expected : {0, 0}) {
        Drive().LowMemory();
        EXPECT_EQ(Quality::Level(), expected);
    }
    EXPECT_THAT(Logged("PELKO :: LOW MEMORY WARNING! "), SizeIs(2));
    const std::vector<Json> lines = Calls("crashes", "Log");
    EXPECT_THAT(lines, Contains(ResultOf([](const Json& call) { return std::string(call["message"]); },
                                         StartsWith("PELKO :: LOW MEMORY WARNING! "))));
    EXPECT_THAT(Calls("crashes", "SetCustomKey"), Contains(Json({{"key", "LowMemoryWarning"}, {"value", "true"}})));
    EXPECT_THAT(Calls("crashes", "SetUserId"), Contains(Json({{"id", "test-device"}})));
}

} // namespace
