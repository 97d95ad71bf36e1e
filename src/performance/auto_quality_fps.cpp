/*
 * Counts frames over an interval, compares their average rate with a target band and moves the
 * quality one level when it falls outside. Each interval also gives a mark to the level in force
 * at its end. Once enough time has been measured, the level with the most marks is set and the
 * component disables itself.
 */
#include "performance/auto_quality_fps.h"

#include <algorithm>

namespace Pelko {

void AutoQualityFPS::OnStart() {
    // The starting delay counts toward the time after which the level is fixed.
    _totalTime = DelayBeforeStarting;
    _checkEvery = AtStart_CheckEvery;
    StartRoutine(After(DelayBeforeStarting, [this] { _isMeasuring = true; }));
}

void AutoQualityFPS::OnUpdate() {
    // Frames on a paused game take no game time, and counting them would read as a very fast device.
    if (!_isMeasuring || Time::Delta() == 0)
        return;
    // The frames just after a level change are left out, so that the cost of changing does not
    // count against the new level.
    if (_framesToSkip > 0) {
        --_framesToSkip;
        return;
    }
    ++_frames;
    _intervalTime += Time::Delta();
    if (_intervalTime >= _checkEvery)
        EndInterval();
    if (StayOnTheMostUsedQualitySettingsAfter > 0 && _totalTime >= StayOnTheMostUsedQualitySettingsAfter)
        FixMostUsedLevel();
}

void AutoQualityFPS::EndInterval() {
    const float fps = static_cast<float>(_frames) / _intervalTime;
    Report("Current FPS = {}", fps);
    // 100 frames in 2 s give 50 fps, which is not below the minimum of 50, so the level stays.
    if (fps < TargetFPS_min) {
        Step(-1);
    } else if (fps > TargetFPS_max) {
        Step(+1);
    } else {
        Report("Between min and max fps: No changes to the current quality level ({})", Quality::Level());
        _checkEvery = Then_WhenItsStable_CheckEvery;
    }
    // Runs after the step, so the mark goes to the new level.
    ++_timesUsed[static_cast<std::size_t>(Quality::Level())];
    _totalTime += _intervalTime;
    _frames = 0;
    _intervalTime = 0;
}

void AutoQualityFPS::Step(int levels) {
    const int before = Quality::Level();
    Quality::SetLevel(before + levels, ApplyExpensiveQualityChanges);
    // An unchanged level means that the end of the range was reached, and no frames need skipping.
    if (Quality::Level() == before)
        return Report("Currently in the {} quality level ({})", levels < 0 ? "lowest" : "highest", before);
    _framesToSkip = std::max(FramesToSkip_AfterTheQualityHasChanged, 1);
    Report("{} Quality Level from ({}) to ({})", levels < 0 ? "Decreasing" : "Increasing", before, Quality::Level());
}

void AutoQualityFPS::FixMostUsedLevel() {
    // On a tie max_element gives the first, so the lower level wins.
    const auto level = static_cast<int>(std::ranges::max_element(_timesUsed) - _timesUsed.begin());
    Report("The most used quality level is ({}).", level);
    if (level == Quality::Level()) {
        Report("And that's the current quality level.");
    } else {
        Report("Changing quality level from ({}) to ({}).", Quality::Level(), level);
        Quality::SetLevel(level, ApplyExpensiveQualityChanges);
    }
    _isMeasuring = false;
    SetEnabled(false);
}

} // namespace Pelko
