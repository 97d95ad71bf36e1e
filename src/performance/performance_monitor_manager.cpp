/*
 * Turns each frame's duration into two signals: a spike, judged from that frame alone, and a
 * sustained load, judged from the average of the last 60 frames through a four-state machine.
 * Separately, it queues log lines with repeats folded, and answers low memory by unloading
 * resources, lowering the quality and reporting to the crash reporter. One instance persists
 * across scenes.
 */
#include "performance/performance_monitor_manager.h"

#include "engine/system/quality.h"
#include "services/crash_reporter.h"

#include <fmt/format.h>
#include <numeric>
#include <utility>

namespace Pelko {

using services::CrashReporter;

void PerformanceMonitorManager::OnCreate() {
    // An instance that fails to claim the place must not be made persistent or set the frame rate.
    if (!ClaimInstance())
        return;
    Scenes::MakePersistent(Owner());
    Application::SetTargetFrameRate(Quality::Level() <= 2 ? 30 : 60);
}

void PerformanceMonitorManager::OnEnable() {
    Application::LowMemory().Add(Bind(this, &PerformanceMonitorManager::OnLowMemory));
}

void PerformanceMonitorManager::OnDisable() {
    // The binding must equal the one added in OnEnable for the handler to be found.
    Application::LowMemory().Remove(Bind(this, &PerformanceMonitorManager::OnLowMemory));
}

void PerformanceMonitorManager::OnStart() {
    CrashReporter::Get().SetUserId(Application::Device().id);
}

void PerformanceMonitorManager::CheckPerformance(float unscaledDeltaTime, bool logEvent) {
    if (unscaledDeltaTime > 0)
        _fps = 1 / unscaledDeltaTime;
    const float milliseconds = unscaledDeltaTime * 1000;
    // The buffer is a ring: the 61st sample overwrites the first.
    _frameTimeBuffer[_samplesTaken++ % _sampleSize] = milliseconds;
    _isExperiencingSpike = milliseconds > _spikeThresholdMs;
    // Until 60 samples are in, the unused slots are still 0 and would pull the average down.
    if (_samplesTaken < _sampleSize)
        return;

    const float average = std::accumulate(_frameTimeBuffer.begin(), _frameTimeBuffer.end(), 0.0f) / _sampleSize;
    _currentState = StateAfter(average);
    if (!logEvent)
        return;
    Log::Info(
        "PerformanceMonitor averageFrameTime{} _sustainedLoadEndThresholdMs{} / HasSustainedHighLoad {} :: FPS {}",
        average, _sustainedLoadEndThresholdMs, BoolText(HasSustainedHighLoad()), _fps);
    Log::Info("PerformanceMonitor >> {} ", LogJoin(_frameTimeBuffer, " "));
}

// The states form a ring: a half-way one waits for its second, wider threshold however far the load swings back.
PerformanceMonitorManager::LoadState PerformanceMonitorManager::StateAfter(float averageMs) const {
    using enum LoadState;
    switch (_currentState) {
    case Normal: return averageMs > _sustainedLoadThresholdMs ? EnteringHighLoad : Normal;
    // With the limit at 60 ms, an average of 62 enters this state and only one above 66 makes it
    // HighLoad.
    case EnteringHighLoad: return averageMs > _sustainedLoadThresholdMs * 1.1f ? HighLoad : EnteringHighLoad;
    case HighLoad: return averageMs < _sustainedLoadEndThresholdMs ? ExitingHighLoad : HighLoad;
    // Leaving takes an average below 51 ms and then one below 45.9; until then
    // HasSustainedHighLoad stays true.
    default: return averageMs < _sustainedLoadEndThresholdMs * 0.9f ? Normal : ExitingHighLoad;
    }
}

void PerformanceMonitorManager::OnLowMemory() {
    Resources::UnloadUnused();
    Quality::SetLevel(Quality::Level() - 1);
    const std::string message = Log::Format("PELKO :: LOW MEMORY WARNING! {}", Time::SinceStartup());
    CrashReporter::Get().Log(message);
    CrashReporter::Get().SetCustomKey("LowMemoryWarning", "true");
    Log::Info("{}", message);
}

void PerformanceMonitorManager::LogConditionally(const std::string& message, bool isCritical) {
    // The optional starts empty and equals no string, so the first message is always queued.
    if (message == _lastRepeatedMessage) {
        ++_repeatCount;
        return;
    }
    // Three calls with "a" and then one with "b" queue "a", "a(x3)" and "b": the count holds 2
    // repeats, and the 1 adds the first call.
    if (_repeatCount > 0)
        _pendingLogs.push_back(fmt::format("{}(x{})", *_lastRepeatedMessage, std::exchange(_repeatCount, 0) + 1));
    _pendingLogs.push_back(message);
    _lastRepeatedMessage = message;
    if (isCritical || Time::Real() - _lastLogTime > LOG_INTERVAL)
        FlushLogQueue();
}

void PerformanceMonitorManager::FlushLogQueue() {
    for (const std::string& line : _pendingLogs)
        Log::Info("{}", line);
    _pendingLogs.clear();
    _lastLogTime = Time::Real();
}

} // namespace Pelko
