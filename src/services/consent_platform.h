#pragma once

#include "services/service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The consent platform: it learns whether the user must be asked, shows its consent and privacy-options forms, and
/// writes the user's answer as the IAB consent strings of the app's shared preferences. Its callbacks may come on a
/// thread of its own.
class ConsentPlatform : public Service<ConsentPlatform> {
public:
    enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
    enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
    enum class DebugGeography { Disabled, EEA, NotEEA };

    struct FormError {
        int code = 0;
        std::string message;
    };

    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
    };

    /// Without an error on success.
    using Completion = std::function<void(std::optional<FormError>)>;

    virtual void Update(const RequestParameters& parameters, Completion onUpdated) = 0;
    virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;

    /// Shows the consent form when the user must still answer; otherwise is dismissed at once.
    virtual void LoadAndShowConsentFormIfRequired(Completion onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
};

constexpr std::string_view ToString(ConsentPlatform::PrivacyOptionsRequirementStatus status) {
    constexpr std::string_view names[] = {"Unknown", "NotRequired", "Required"};
    return names[static_cast<int>(status)];
}

constexpr std::string_view ToString(ConsentPlatform::ConsentStatus status) {
    constexpr std::string_view names[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return names[static_cast<int>(status)];
}

} // namespace services
