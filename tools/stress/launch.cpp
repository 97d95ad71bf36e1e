/*
 * Sets up launches for the stress tests: fixed start date, chosen seed and data folder, and a log
 * sink that keeps only errors and exceptions until somebody takes them.
 */
#include "stress/launch.h"

#include "app/command_line.h"

namespace stress {

void Problems::Add(engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Error && level != engine::LogLevel::Exception)
        return;
    const std::scoped_lock lock(_mutex);
    _lines.emplace_back(line);
}

std::vector<std::string> Problems::Take() {
    const std::scoped_lock lock(_mutex);
    // Leaves the list empty, so each problem is handed out once.
    return std::exchange(_lines, {});
}

app::LaunchOptions QuietLaunch(const std::filesystem::path& dataFolder, Problems& problems, std::uint32_t seed) {
    app::LaunchOptions options;
    options.installFolder = app::FindInstallFolder();
    options.dataFolder = dataFolder;
    options.seed = seed;
    options.simulatedStart = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    // Holds a reference, so `problems` must live longer than the launched game.
    options.logSink = [&problems](engine::LogLevel level, std::string_view line) { problems.Add(level, line); };
    return options;
}

} // namespace stress
