#pragma once

#include "engine/base/subsystem.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <fmt/core.h>
#include <functional>
#include <mutex>
#include <string_view>

namespace engine {

/// `Console` lines are the platform console's: no part of the log proper, they are written even while the log is
/// off, and go to the standard output.
enum class LogLevel { Info, Warning, Error, Exception, Console };

/// The engine log; any thread may write. Switching it off silences information and warnings, never errors.
class Log : public Subsystem<Log> {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Without a sink, lines go to the standard error, and `Console` lines to the standard output.
    explicit Log(Sink sink);

    /// Writes the line with the mark of its level, as the log does without a sink.
    static void Print(LogLevel level, std::string_view line, std::FILE* stream);

    template <class... Args> static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled())
            Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args> static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args> static void Console(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Console, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Exception(const std::exception_ptr& error = std::current_exception());
    static void Write(LogLevel level, std::string_view line);

    static bool IsEnabled() { return !IsRunning() || Self()._enabled; }
    static void SetEnabled(bool enabled) { Self()._enabled = enabled; }

    /// Drops every later line, so that the cause of a fatal failure is not buried under its effects.
    static void Close() { Self()._closed = true; }

private:
    Sink _sink;
    std::mutex _mutex;
    std::atomic<bool> _enabled = true;
    std::atomic<bool> _closed = false;
};

/// Runs game code for the engine: an exception that leaves it is logged, and the frame goes on.
void Guarded(auto&& call) {
    try {
        call();
    } catch (...) {
        Log::Exception();
    }
}

} // namespace engine
