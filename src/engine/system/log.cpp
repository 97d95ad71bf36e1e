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

void Print(LogLevel level, std::string_view line) {
    const std::string text = fmt::format("{}{}\n", PrefixOf(level), line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace

Log::Log(Sink sink) : _sink(sink ? std::move(sink) : Print) {}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, MessageOf(error));
}

void Log::Write(LogLevel level, std::string_view line) {
    if (!IsRunning())
        return Print(level, line);
    Log& self = Self();
    if (self._closed || (!self._enabled && level < LogLevel::Error))
        return;
    const std::scoped_lock lock(self._mutex);
    self._sink(level, line);
}

} // namespace engine
