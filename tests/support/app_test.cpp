/*
 * Runs one app at a time for a test and gathers what it leaves behind. Launch builds the app and
 * then a driver on its engine, and the log sink fills the lists that the Logged overloads and
 * TakeExceptions read under a mutex. Service calls are read back from a file in the data folder
 * instead.
 */
#include "support/app_test.h"

#include "app/command_line.h"
#include "drive/script.h"
#include "drive/temporary_folder.h"
#include "engine/system/files.h"

#include <utility>

AppTest::AppTest() : installFolder(app::FindInstallFolder()), dataFolder(drive::NewTemporaryFolder()) {}

// Quitting first lets exceptions logged during shutdown count, and ends the app before its folder
// goes. remove_all deletes symbolic links without following them, so a linked install is left
// intact.
AppTest::~AppTest() {
    Quit();
    EXPECT_THAT(TakeExceptions(), IsEmpty()) << "Exceptions reached the engine's log.";
    std::filesystem::remove_all(dataFolder);
}

// The old app quits before the log is cleared, so its last lines don't show up in the new launch.
// Exceptions are kept across launches until TakeExceptions claims them.
void AppTest::Launch() {
    Quit();
    ClearLog();
    const auto record = [this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(_logMutex);
        _log.push_back({level, std::string(line)});
        if (level == LogLevel::Exception)
            _exceptions.emplace_back(line);
    };
    _app.emplace(app::LaunchOptions{.installFolder = installFolder,
                                    .dataFolder = dataFolder,
                                    .settings = {settings},
                                    .device = {device},
                                    .debug = debug,
                                    .seed = seed,
                                    .simulatedStart = now,
                                    .servicePace = servicePace,
                                    .logSink = record});
    _driver.emplace(_app->GetEngine());
}

void AppTest::LaunchToGame() {
    Launch();
    Drive().UntilScene("Game");
}

void AppTest::LaunchEmpty() {
    Launch();
    Scenes::Register("Empty", [](Object&) {});
    Scenes::Load("Empty");
    Frames();
}

// The driver was made from the app's engine, so it goes first. With nothing running both resets do
// nothing.
void AppTest::Quit() {
    _driver.reset();
    _app.reset();
}

void AppTest::Run(std::string_view script) {
    drive::Script(script).Run(Drive());
}

// An empty part is found in every line, so the default argument returns the whole log.
std::vector<std::string> AppTest::Logged(std::string_view part) const {
    const std::scoped_lock lock(_logMutex);
    std::vector<std::string> lines;
    for (const LogLine& line : _log)
        if (line.text.find(part) != std::string::npos)
            lines.push_back(line.text);
    return lines;
}

std::vector<std::string> AppTest::Logged(LogLevel level) const {
    const std::scoped_lock lock(_logMutex);
    std::vector<std::string> lines;
    for (const LogLine& line : _log)
        if (line.level == level)
            lines.push_back(line.text);
    return lines;
}

std::vector<std::string> AppTest::TakeExceptions() {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_exceptions, {});
}

void AppTest::ClearLog() {
    const std::scoped_lock lock(_logMutex);
    _log.clear();
}

// Each complete line is a JSON object with service, call and args. Only the args of matching
// entries are returned, in file order.
std::vector<Json> AppTest::Calls(std::string_view service, std::string_view call) const {
    std::vector<std::string> lines = Split(Files::Read(dataFolder / "services.jsonl"), "\n");
    // What follows the last line break is empty, or a line that another thread is still writing.
    lines.pop_back();
    std::vector<Json> calls;
    for (const std::string& line : lines)
        if (const Json entry = ParseJson(line, "services.jsonl"); entry["service"] == service && entry["call"] == call)
            calls.push_back(entry["args"]);
    return calls;
}
