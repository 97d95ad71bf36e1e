/*
 * Records service calls as JSON lines in a file opened once and shared by all writers under a
 * mutex.
 */
#include "services/local/journal.h"

#include "engine/assets/json.h"
#include "engine/system/log.h"

#include <nlohmann/json.hpp>

namespace services {

Journal::Journal(const std::filesystem::path& file) {
    // A failure here needs no handling of its own, as opening the file then fails and is logged.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    _stream.open(file);
    if (!_stream)
        Log::Error("Cannot write {}; calls to the services are not recorded.", file.string());
}

void Journal::Write(std::string_view service, std::string_view call, Dictionary args) {
    // The text is made before locking, so threads wait for each other only while writing.
    const std::string line =
        JsonText(ToJson(Dictionary{{"service", service}, {"call", call}, {"args", std::move(args)}}));
    const std::scoped_lock lock(_mutex);
    // Flushing each line gets it into the file even if the app dies soon after.
    _stream << line << std::endl;
}

} // namespace services
