#pragma once

#include "engine/async/task.h"
#include "services/service.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

/// The consent-dialog package: a terms-of-service dialog and a consent dialog of sections, and the consent states
/// that they store, one per identifier.
class ConsentDialogs : public Service<ConsentDialogs> {
public:
    enum class ConsentState { Unknown, No, Yes };

    struct TermsOfServiceDialog {
        std::string termsOfServiceLink;
        std::string privacyPolicyLink;
    };

    /// Its switch stores Yes or No under the identifier when the dialog closes.
    struct ToggleSection {
        std::string identifier;
        std::string title;
        std::string description;
        bool initialValue = false;
    };

    struct ButtonSection {
        std::function<void()> onClick;
        std::string title;
        std::string description;
        std::string buttonLabel;
    };

    struct ConsentDialog {
        std::vector<std::variant<ToggleSection, ButtonSection>> sections;
        std::vector<std::string> privacyPolicyLinks;
    };

    /// Accepting it stores the terms' state as Yes.
    virtual void Show(const TermsOfServiceDialog& dialog, std::function<void()> onClosed) = 0;
    /// Ends when the dialog has closed.
    virtual Task<> ShowAndWait(ConsentDialog dialog) = 0;

    virtual ConsentState GetConsentState(std::string_view identifier) const = 0;
    virtual void SetConsentState(std::string_view identifier, ConsentState state) = 0;
    virtual ConsentState GetTermsOfServiceState() const = 0;
    /// Whether consent law applies to the user.
    virtual bool IsGDPRApplicable() const = 0;
};

} // namespace services
