#pragma once

#include "services/service.h"

#include <exception>
#include <string_view>

namespace services {

/// Any thread may call it.
class CrashReporter : public Service<CrashReporter> {
public:
    virtual void Log(std::string_view line) = 0;
    /// Reports an exception that the app survived.
    virtual void LogException(const std::exception_ptr& error) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

} // namespace services
