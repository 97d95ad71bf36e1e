/*
 * Sends each message to the engine's log and then to the crash reporter, with one shared helper
 * for the three text levels and a separate path for exceptions.
 */
#include "core/util/debug.h"

#include "services/crash_reporter.h"

namespace Pelko::Crashlytics::Debug {
namespace {

// The prefix goes to the crash reporter alone, whose call takes no level.
void WriteBoth(LogLevel level, std::string_view prefix, std::string_view message) {
    engine::Log::Write(level, message);
    services::CrashReporter::Get().Log(fmt::format("{}{}", prefix, message));
}

} // namespace

void Log(std::string_view message) {
    WriteBoth(LogLevel::Info, "", message);
}

void LogWarning(std::string_view message) {
    WriteBoth(LogLevel::Warning, "WARNING: ", message);
}

void LogError(std::string_view message) {
    WriteBoth(LogLevel::Error, "ERROR: ", message);
}

void LogException(const std::exception_ptr& exception) {
    engine::Log::Exception(exception);
    services::CrashReporter::Get().LogException(exception);
}

} // namespace Pelko::Crashlytics::Debug
