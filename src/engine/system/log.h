#pragma once

#include "engine/base/subsystem.h"
#include "engine/base/text.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <fmt/format.h>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// A float or double argument of a log line, which the line writes as `NumberText` does unless its field gives a
/// format of its own.
template <class T> struct LogNumber { T value; };

template <class T>
constexpr bool loggedAsNumber =
    std::is_same_v<std::remove_cvref_t<T>, float> || std::is_same_v<std::remove_cvref_t<T>, double>;

template <class T> decltype(auto) LogArgument(T&& argument) {
    if constexpr (loggedAsNumber<T>)
        return LogNumber<std::remove_cvref_t<T>>{argument};
    else
        return std::forward<T>(argument);
}

/// The items of a range joined by the separator, each written as a log line writes its argument.
template <class Range> struct LogJoin {
    const Range& items;
    std::string_view separator;
};

/// The format of a log line that takes `Args`, checked as each argument is written.
template <class... Args>
using LogFormatString =
    fmt::format_string<std::conditional_t<loggedAsNumber<Args>, LogNumber<std::remove_cvref_t<Args>>, Args>...>;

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

    /// A line as the log writes it, for one that goes elsewhere too.
    template <class... Args> static std::string Format(LogFormatString<Args...> format, Args&&... args) {
        return fmt::format(format, LogArgument(std::forward<Args>(args))...);
    }

    template <class... Args> static void Info(LogFormatString<Args...> format, Args&&... args) {
        if (IsEnabled())
            Write(LogLevel::Info, Format(format, std::forward<Args>(args)...));
    }

    template <class... Args> static void Warning(LogFormatString<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, Format(format, std::forward<Args>(args)...));
    }

    template <class... Args> static void Error(LogFormatString<Args...> format, Args&&... args) {
        Write(LogLevel::Error, Format(format, std::forward<Args>(args)...));
    }

    template <class... Args> static void Console(LogFormatString<Args...> format, Args&&... args) {
        Write(LogLevel::Console, Format(format, std::forward<Args>(args)...));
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

template <class T> struct fmt::formatter<engine::LogNumber<T>> : fmt::formatter<T> {
    constexpr auto parse(fmt::format_parse_context& context) {
        _plain = context.begin() == context.end() || *context.begin() == '}';
        return fmt::formatter<T>::parse(context);
    }

    auto format(engine::LogNumber<T> number, fmt::format_context& context) const {
        if (!_plain)
            return fmt::formatter<T>::format(number.value, context);
        const std::string text = engine::NumberText(number.value);
        return std::copy(text.begin(), text.end(), context.out());
    }

private:
    bool _plain = true;
};

template <class Range> struct fmt::formatter<engine::LogJoin<Range>> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }

    auto format(const engine::LogJoin<Range>& join, fmt::format_context& context) const {
        auto out = context.out();
        for (bool first = true; const auto& item : join.items) {
            if (!std::exchange(first, false))
                out = std::copy(join.separator.begin(), join.separator.end(), out);
            out = fmt::format_to(out, "{}", engine::LogArgument(item));
        }
        return out;
    }
};
