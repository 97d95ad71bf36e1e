#pragma once

#include "engine/base/signal.h"
#include "engine/base/subsystem.h"
#include "engine/system/date_time.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace engine {

enum class Platform { Android, IOS, Desktop, Editor };

struct DeviceFacts {
    std::string id;
    std::string model;
    Platform platform = Platform::Android;
    std::string language = "English";
    Culture culture;
    /// None follows the machine's time zone.
    std::optional<int> utcOffsetMinutes;
};

struct AppFacts {
    std::string productName;
    std::string version;
    std::string identifier;
    bool isDebugBuild = false;
    std::filesystem::path assetFolder;
    /// Read-only data shipped with the app: a folder, or a URL where it lies inside an archive.
    std::string packagedData;
    /// Where the player's data is saved.
    std::filesystem::path dataFolder;
};

/// What is known of the app and its device, and the platform's notices.
class Application : public Subsystem<Application> {
public:
    Application(AppFacts app, DeviceFacts device) : _app(std::move(app)), _device(std::move(device)) {}

    static const AppFacts& Facts() { return Self()._app; }
    static const DeviceFacts& Device() { return Self()._device; }
    static bool IsDebugBuild() { return Facts().isDebugBuild; }

    static int TargetFrameRate() { return Self()._targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Self()._targetFrameRate = rate; }

    /// There is no on-screen console on the desktop; the wish is kept for a platform that has one.
    static bool IsDeveloperConsoleEnabled() { return Self()._developerConsole; }
    static void SetDeveloperConsoleEnabled(bool enabled) { Self()._developerConsole = enabled; }

    /// Raised once, before anything is torn down.
    static Signal<>& Quitting() { return Self()._quitting; }
    /// True when the app goes to the background, false when it is back.
    static Signal<bool>& Paused() { return Self()._paused; }
    static Signal<>& LowMemory() { return Self()._lowMemory; }

    /// Ends the run after this frame. The first request decides the exit code.
    static void Quit(int exitCode = 0);

    /// Ends the run because a file that it cannot do without is bad. Throws `DataError` to leave the caller.
    [[noreturn]] static void Fail(const std::string& cause);

    /// Any thread may ask these two.
    static bool IsMainThread() { return std::this_thread::get_id() == Self()._mainThread; }
    static bool IsQuitting() { return Self()._isQuitting; }

    static int ExitCode() { return Self()._exitCode; }
    static const std::optional<std::string>& Failure() { return Self()._failure; }

private:
    AppFacts _app;
    DeviceFacts _device;
    std::thread::id _mainThread = std::this_thread::get_id();
    int _targetFrameRate = 30;
    bool _developerConsole = true;
    Signal<> _quitting;
    Signal<bool> _paused;
    Signal<> _lowMemory;
    std::atomic<bool> _isQuitting = false;
    int _exitCode = 0;
    std::optional<std::string> _failure;
};

} // namespace engine
