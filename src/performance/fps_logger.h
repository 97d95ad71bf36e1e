#pragma once

#include "core/pelko.h"

#include <deque>

namespace Pelko {

/// Keeps a history of the frame rate when the settings ask for one, and switches itself off otherwise.
class FPSLogger final : public Component {
public:
    /// All in real seconds.
    float logInterval = 5;
    float historyDuration = 60;
    float initialDelay = 10;

    float currentFPS() const { return _history.empty() ? 0 : _history.back().fps; }
    float sumFPSHistory() const { return static_cast<float>(_sum); }
    /// The largest float while the history is empty.
    float minFPSHistory() const;

    /// The step that runs every `logInterval`. It has no output yet.
    void LogFPS() {}

private:
    struct Sample {
        float fps;
        double time;
    };

    void OnUpdate() override;
    void WaitOutDelay();
    void Record(float seconds);

    std::deque<Sample> _history;
    double _sum = 0;
    float _logTimer = 0;
    float _initialDelayTimer = 0;
    bool _delayFinished = false;
};

} // namespace Pelko
