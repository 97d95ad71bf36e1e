#pragma once

#include "engine/async/task.h"
#include "engine/base/value.h"
#include "services/service.h"

#include <map>
#include <string_view>

namespace services {

/// The analytics SDK that comes with the crash reporter.
class FirebaseAnalytics : public Service<FirebaseAnalytics> {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing };
    enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
    enum class ConsentStatus { Granted, Denied };

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    /// Ends on the main thread.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
    /// Parameters are texts or doubles. Any thread may call it.
    virtual void LogEvent(std::string_view name, const Dictionary& parameters) = 0;
};

constexpr std::string_view ToString(FirebaseAnalytics::DependencyStatus status) {
    constexpr std::string_view names[] = {"Available", "UnavailableDisabled", "UnavailableInvalid",
                                          "UnavailableMissing"};
    return names[static_cast<int>(status)];
}

} // namespace services
