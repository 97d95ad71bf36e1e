#pragma once

#include "core/singleton.h"

#include <array>
#include <string>
#include <vector>

namespace Pelko {

/// Watches the frame time, so that heavy work can wait for a calm moment, and answers the low-memory notice.
class PerformanceMonitorManager final : public Component, public Singleton<PerformanceMonitorManager> {
public:
    /// Of the last frame.
    float FPS() const { return _fps; }
    bool IsExperiencingSpike() const { return _isExperiencingSpike; }
    bool HasSustainedHighLoad() const { return _currentState >= LoadState::HighLoad; }
    bool isHighCPULoad() const { return IsExperiencingSpike() || HasSustainedHighLoad(); }

    /// Takes one frame's sample.
    void CheckPerformance(float unscaledDeltaTime, bool logEvent);

    /// Queues a log line, folding repeats into a count. The queue is written for a critical line, or every 5 s.
    void LogConditionally(const std::string& message, bool isCritical);
    void FlushLogQueue();

private:
    enum class LoadState { Normal, EnteringHighLoad, HighLoad, ExitingHighLoad };

    static constexpr float _spikeThresholdMs = 80;
    static constexpr float _sustainedLoadThresholdMs = 60;
    static constexpr float _sustainedLoadEndThresholdMs = 51;
    static constexpr std::size_t _sampleSize = 60;
    static constexpr double LOG_INTERVAL = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override { CheckPerformance(Time::UnscaledDelta(), false); }
    void OnDisable() override;

    LoadState StateAfter(float averageMs) const;
    void OnLowMemory();

    float _fps = 0;
    bool _isExperiencingSpike = false;
    std::array<float, _sampleSize> _frameTimeBuffer{};
    std::size_t _samplesTaken = 0;
    LoadState _currentState = LoadState::Normal;

    double _lastLogTime = 0;
    std::vector<std::string> _pendingLogs;
    std::optional<std::string> _lastRepeatedMessage;
    int _repeatCount = 0;
};

} // namespace Pelko
