/*
 * Passes formatted lines to the sink one at a time, or straight to the standard streams while no
 * log is running. Exceptions become text first and take the same path through Write.
 */
#include "engine/system/log.h"

#include <cstdio>

namespace engine {
namespace {

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Exception: return "[exception] ";
    default: return "";
    }
}

void PrintToItsStream(LogLevel level, std::string_view line) {
    Log::Print(level, line, level == LogLevel::Console ? stdout : stderr);
}

} // namespace

Log::Log(Sink sink) : _sink(sink ? std::move(sink) : PrintToItsStream) {}

void Log::Print(LogLevel level, std::string_view line, std::FILE* stream) {
    // One string and one fwrite keep the lines of several threads from mixing.
    const std::string text = fmt::format("{}{}\n", PrefixOf(level), line);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, MessageOf(error));
}

void Log::Write(LogLevel level, std::string_view line) {
    if (!IsRunning())
        return PrintToItsStream(level, line);
    Log& self = Self();
    // This relies on the order of LogLevel: Exception and Console come after Error, so they pass
    // while the log is off.
    if (self._closed || (!self._enabled && level < LogLevel::Error))
        return;
    // The mutex is not recursive, so a sink must not write to the log itself.
    const std::scoped_lock lock(self._mutex);
    self._sink(level, line);
}

} // namespace engine
