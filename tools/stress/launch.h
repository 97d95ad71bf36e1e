#pragma once

#include "app/app.h"
#include "drive/temporary_folder.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace stress {

using drive::TemporaryFolder;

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
