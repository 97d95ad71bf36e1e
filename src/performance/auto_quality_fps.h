#pragma once

#include "core/pelko.h"
#include "engine/system/quality.h"

#include <array>

namespace Pelko {

/// Steps the quality level by the measured frame rate, and in the end fixes the level that was used most.
class AutoQualityFPS final : public Component {
public:
    bool ShowDebugLog = true;
    float TargetFPS_min = 50;
    float TargetFPS_max = 70;
    /// The times are seconds of game time.
    float DelayBeforeStarting = 2;
    float AtStart_CheckEvery = 2;
    float Then_WhenItsStable_CheckEvery = 30;
    /// 0 or less never fixes the level.
    float StayOnTheMostUsedQualitySettingsAfter = 120;
    bool ApplyExpensiveQualityChanges = true;
    int FramesToSkip_AfterTheQualityHasChanged = 5;

private:
    void OnStart() override;
    void OnUpdate() override;

    void EndInterval();
    void Step(int levels);
    void FixMostUsedLevel();

    template <class... Args> void Report(LogFormatString<Args...> format, Args&&... args) const {
        if (ShowDebugLog)
            Log::Info(format, std::forward<Args>(args)...);
    }

    bool _isMeasuring = false;
    int _framesToSkip = 0;
    int _frames = 0;
    float _intervalTime = 0;
    float _checkEvery = 0;
    float _totalTime = 0;
    std::array<int, Quality::levelCount> _timesUsed{};
};

} // namespace Pelko
