#pragma once

#include "app/app.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace stress {

/// A folder of its own under the system's temporary folder, removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// What a launch logged as going wrong, from any thread.
class Problems {
public:
    void Add(engine::LogLevel level, std::string_view line);
    std::vector<std::string> Take();

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

/// A launch of the shipped game on a simulated clock, which keeps its log to itself but for what went wrong.
app::LaunchOptions QuietLaunch(const std::filesystem::path& dataFolder, Problems& problems, std::uint32_t seed = 1);

} // namespace stress
