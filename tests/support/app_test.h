#pragma once

#include "app/app.h"
#include "core/pelko.h"
#include "drive/driver.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Pelko;
using namespace testing;
using namespace std::chrono_literals;
using drive::Driver;

/// Launches the real app on a simulated clock, in a data folder of its own. An exception that reaches the engine's
/// log fails the test unless `TakeExceptions` has claimed it.
class AppTest : public Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Merge patches over the shipped settings, with the log left on, and over the default device.
    /// All of these are read at each launch.
    Json settings = {{"activateLog", true}};
    Json device = {{"deviceId", "test-device"}, {"utcOffsetMinutes", 0}};
    bool debug = false;
    std::uint32_t seed = 1;
    DateTime now = std::chrono::sys_days(2025y / 3 / 7) + 14h + 5min + 9s;
    services::Courier::Pace servicePace = services::Courier::Pace::Lockstep;
    std::filesystem::path installFolder;
    const std::filesystem::path dataFolder;

    /// Quits any running launch first, and starts with an empty log. No frame has run yet, so a test may still
    /// replace scenes and templates, or store values.
    void Launch();
    void LaunchToGame();
    /// Opens an empty scene in place of the boot, so no part of the framework runs.
    void LaunchEmpty();
    void Quit();

    /// Keeps only these templates in the settings' module list.
    void UseModules(const std::vector<std::string>& names) { settings["Managers"]["Prefabs"] = names; }

    Driver& Drive() { return _driver.value(); }
    void Frames(int count = 1) { Drive().Frames(count); }
    void Wait(double seconds) { Drive().Wait(seconds); }
    void Tap(std::string_view nameOrTag) { Drive().Tap(nameOrTag); }
    void Run(std::string_view script);

    /// The running launch's device, on which the services' answers may be changed.
    services::SimulatedDevice& LiveDevice() { return _app.value().Device(); }
    engine::Engine& LiveEngine() { return _app.value().GetEngine(); }

    static bool IsActive(std::string_view nameOrTag) { return static_cast<bool>(Driver::Find(nameOrTag)); }
    static std::vector<std::string> Texts() { return Driver::VisibleTexts(); }

    /// Adds a component to a new object in the open scene, and lets `setUp` fill it in before its callbacks run.
    template <class T> static T& Spawn(const std::function<void(T&)>& setUp = [](T&) {}) {
        return *Template::Build("Test", nullptr, [&](Object& object) { setUp(object.Add<T>()); }).template Get<T>();
    }

    /// The lines of the log, and of the standard output, that hold this text.
    std::vector<std::string> Logged(std::string_view part = "") const;
    std::vector<std::string> Logged(LogLevel level) const;
    std::vector<std::string> TakeExceptions();
    void ClearLog();

    /// The arguments of each such call in services.jsonl, in order.
    std::vector<Json> Calls(std::string_view service, std::string_view call) const;

private:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    mutable std::mutex _logMutex;
    std::vector<LogLine> _log;
    std::vector<std::string> _exceptions;
    std::optional<app::App> _app;
    std::optional<Driver> _driver;
};

/// For tests of single components.
class EmptySceneTest : public AppTest {
protected:
    void SetUp() override { LaunchEmpty(); }
};
