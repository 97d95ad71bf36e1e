#pragma once

#include "core/pelko.h"

#include <exception>
#include <fmt/core.h>
#include <string_view>

/// Logs to the engine and to the crash reporter at once. The format variants reach the engine only.
namespace Pelko::Crashlytics::Debug {

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception_ptr& exception);

template <class... Args> void LogFormat(engine::LogFormatString<Args...> format, Args&&... args) {
    engine::Log::Info(format, std::forward<Args>(args)...);
}

template <class... Args> void LogWarningFormat(engine::LogFormatString<Args...> format, Args&&... args) {
    engine::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args> void LogErrorFormat(engine::LogFormatString<Args...> format, Args&&... args) {
    engine::Log::Error(format, std::forward<Args>(args)...);
}

template <class... Args> void LogExceptionFormat(engine::LogFormatString<Args...> format, Args&&... args) {
    engine::Log::Write(LogLevel::Exception, engine::Log::Format(format, std::forward<Args>(args)...));
}

/// Assertions are written nowhere.
inline void LogAssertion(std::string_view /*message*/) {}
inline void Assert(bool /*condition*/, std::string_view /*message*/ = "") {}

inline bool isDebugBuild() {
    return Application::IsDebugBuild();
}

} // namespace Pelko::Crashlytics::Debug
