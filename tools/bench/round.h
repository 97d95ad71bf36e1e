#pragma once

#include "app/app.h"
#include "bench/pile.h"
#include "drive/driver.h"
#include "drive/temporary_folder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace bench {

/// The shipped game, launched to a round on a fresh data folder, with every module that the settings switch on.
class Round {
public:
    enum class Clock {
        /// Deterministic, and as fast as the machine goes.
        Simulated,
        /// Frames at the app's own pace, as a player sees them.
        Real
    };

    /// With a window it draws each frame; without one it draws nothing. `device` names a file of `devices/`, laid over
    /// the default phone.
    explicit Round(bool windowed, Clock clock = Clock::Simulated, const std::string& device = "");

    /// Starts a new round and drops the pile into it. Its balls never merge, so that it stays the pile that the bare
    /// floors step.
    void Place(const Pile& pile);
    void Frame() { _app->GetEngine().RunFrame(1.0 / 60); }
    drive::Driver& Drive() { return *_driver; }

    /// Loses the round and retries it; answers the frames from the retry until a ball is held again.
    int LoseAndRetry();

    /// On the real clock: the frames that the launch ran until the first ball was held.
    int LaunchFrames() const { return _launchFrames; }
    /// On the real clock, in milliseconds: the slowest frame of the round until its first ball was held.
    double FirstRoundFrame() const { return _firstRoundFrame; }
    /// On the real clock, in milliseconds: the middle one of the round's next few frames.
    double OrdinaryFrame();

private:
    static constexpr int ordinaryFrames = 60;

    drive::TemporaryFolder _dataFolder;
    int _launchFrames = 0;
    double _firstRoundFrame = 0;
    std::optional<app::App> _app;
    std::optional<drive::Driver> _driver;
};

} // namespace bench
