#pragma once

#include "services/application_preferences.h"
#include "services/consent_dialogs.h"
#include "services/consent_platform.h"
#include "services/local/stand_in.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>

namespace services {

/// The shared preferences, kept as one JSON object of texts in the data folder.
class LocalApplicationPreferences final : public ApplicationPreferences {
public:
    explicit LocalApplicationPreferences(std::filesystem::path file);

    std::optional<std::string> GetString(std::string_view key) const override;
    /// Saved at once.
    void SetStrings(const std::map<std::string, std::string, std::less<>>& entries);

private:
    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _entries;
};

/// Asks the user where the device says consent is required, with a form of its own, and writes the answer as IAB
/// consent strings. The answer stays for later launches, as the phone keeps it.
class LocalConsentPlatform final : public ConsentPlatform, public StandIn {
public:
    LocalConsentPlatform(std::shared_ptr<Surroundings> surroundings,
                         std::shared_ptr<LocalApplicationPreferences> preferences)
        : StandIn(surroundings, "consent"), _preferences(std::move(preferences)) {}

    void Update(const RequestParameters& parameters, Completion onUpdated) override;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
    ConsentStatus GetConsentStatus() const override;
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;

private:
    enum class Form { Consent, PrivacyOptions };

    bool HasAnswered() const;
    /// Answers from the platform's own thread, a little later.
    void Answer(Completion completion, std::optional<FormError> error) const;
    Task<> ShowForm(Form form, Completion onDismissed);
    void Choose(bool accepts, const Completion& onDismissed);

    std::shared_ptr<LocalApplicationPreferences> _preferences;
    /// Whether consent is required is known once an update of this launch has succeeded.
    std::atomic<bool> _isInformed = false;
};

/// The consent-dialog package's two dialogs, whose answers it keeps in the shared preferences.
class LocalConsentDialogs final : public ConsentDialogs, public StandIn {
public:
    LocalConsentDialogs(std::shared_ptr<Surroundings> surroundings,
                        std::shared_ptr<LocalApplicationPreferences> preferences)
        : StandIn(surroundings, "consentDialogs"), _preferences(std::move(preferences)) {}

    void Show(const TermsOfServiceDialog& dialog, std::function<void()> onClosed) override;
    Task<> ShowAndWait(ConsentDialog dialog) override;
    ConsentState GetConsentState(std::string_view identifier) const override;
    void SetConsentState(std::string_view identifier, ConsentState state) override;
    ConsentState GetTermsOfServiceState() const override;
    bool IsGDPRApplicable() const override { return Device().consent.required; }

private:
    ConsentState StateUnder(std::string_view key) const;
    void Store(std::string_view key, ConsentState state);
    void OpenLink(const std::string& link) const;

    std::shared_ptr<LocalApplicationPreferences> _preferences;
};

} // namespace services
