#include "services/local/local_consent.h"

#include "engine/assets/json.h"
#include "engine/async/waits.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "services/local/sheet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace services {
namespace {

// The stand-in's vendor list is this long, and everyone on it is asked for at once.
constexpr std::size_t purposeCount = 11, vendorCount = 1000;

/// What "accept all" or "refuse all" writes. The first purpose can only be consented, never a legitimate interest.
std::map<std::string, std::string, std::less<>> ConsentStrings(bool accepts) {
    const char bit = accepts ? '1' : '0';
    const std::string purposes(purposeCount, bit), vendors(vendorCount, bit);
    const std::string interests = '0' + std::string(purposeCount - 1, bit);
    return {{"IABTCF_PurposeConsents", purposes},  {"IABTCF_PurposeLegitimateInterests", interests},
            {"IABTCF_VendorConsents", vendors},    {"IABTCF_VendorLegitimateInterests", vendors},
            {"IABTCF_PublisherConsent", purposes}, {"IABTCF_PublisherLegitimateInterests", interests}};
}

void AddPurposes(Object& room) {
    constexpr std::string_view purposes[] = {"Store and read information on this device",
                                             "Show ads and content chosen for you", "Measure ads and improve the game"};
    float y = 46;
    for (const std::string_view purpose : purposes) {
        Object& row = Element(room, "Purpose", {{0, y}, {room.GetRect()->sizeDelta.x, 40}});
        Picture(Element(row, "Check", {{14, 0}, {26, 26}, Anchor::left}), "icons/check", SystemLook::accent);
        Object& text = Element(row, "Text", {{24, 0}, {row.GetRect()->sizeDelta.x - 48, 40}});
        Text& label = Label(text, std::string(purpose), 18, SystemLook::night);
        label.alignment = {0, 0.5f};
        y -= 46;
    }
}

} // namespace

LocalApplicationPreferences::LocalApplicationPreferences(std::filesystem::path file) : _file(std::move(file)) {
    if (!Files::Exists(_file))
        return;
    try {
        const Json stored = ReadJsonFile(_file);
        for (const auto& [key, value] : stored.items())
            if (value.is_string())
                _entries.insert_or_assign(key, value.get<std::string>());
    } catch (const std::exception& error) {
        Log::Error("The shared preferences are unreadable and start empty: {}", error.what());
    }
}

std::optional<std::string> LocalApplicationPreferences::GetString(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
}

void LocalApplicationPreferences::SetStrings(const std::map<std::string, std::string, std::less<>>& entries) {
    const std::scoped_lock lock(_mutex);
    for (const auto& [key, value] : entries)
        _entries.insert_or_assign(key, value);
    Json json = Json::object();
    for (const auto& [key, value] : _entries)
        json[key] = value;
    try {
        Files::Write(_file, JsonText(json, 2));
    } catch (const std::exception& error) {
        Log::Error("The shared preferences could not be saved: {}", error.what());
    }
}

void LocalConsentPlatform::Update(const RequestParameters& parameters, Completion onUpdated) {
    constexpr std::string_view geographies[] = {"Disabled", "EEA", "NotEEA"};
    Record("Update", {{"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent},
                      {"debugGeography", geographies[static_cast<int>(parameters.debugGeography)]}});
    const int code = Device().consent.updateError;
    CallFromOwnThread(0.1, [this, code, onUpdated = std::move(onUpdated)] {
        if (code != 0)
            return onUpdated(FormError{code, "The consent information could not be updated."});
        _isInformed = true;
        onUpdated(std::nullopt);
    });
}

ConsentPlatform::PrivacyOptionsRequirementStatus LocalConsentPlatform::GetPrivacyOptionsRequirementStatus() const {
    if (!_isInformed)
        return PrivacyOptionsRequirementStatus::Unknown;
    return Device().consent.required ? PrivacyOptionsRequirementStatus::Required
                                     : PrivacyOptionsRequirementStatus::NotRequired;
}

ConsentPlatform::ConsentStatus LocalConsentPlatform::GetConsentStatus() const {
    if (HasAnswered())
        return ConsentStatus::Obtained;
    if (!_isInformed)
        return ConsentStatus::Unknown;
    return Device().consent.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool LocalConsentPlatform::HasAnswered() const {
    return _preferences->GetString("IABTCF_PurposeConsents").has_value();
}

void LocalConsentPlatform::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    Record("LoadAndShowConsentFormIfRequired");
    if (const int code = Device().consent.formError)
        return Answer(std::move(onDismissed), FormError{code, "The consent form could not be loaded."});
    if (GetConsentStatus() != ConsentStatus::Required)
        return Answer(std::move(onDismissed), std::nullopt);
    ShowForm(Form::Consent, std::move(onDismissed));
}

void LocalConsentPlatform::ShowPrivacyOptionsForm(Completion onDismissed) {
    Record("ShowPrivacyOptionsForm");
    if (GetPrivacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required)
        return Answer(std::move(onDismissed), FormError{1, "Privacy options are not required here."});
    if (const int code = Device().consent.formError)
        return Answer(std::move(onDismissed), FormError{code, "The privacy options form could not be loaded."});
    ShowForm(Form::PrivacyOptions, std::move(onDismissed));
}

void LocalConsentPlatform::Answer(Completion completion, std::optional<FormError> error) const {
    CallFromOwnThread(0.1, [completion = std::move(completion), error] { completion(error); });
}

Task<> LocalConsentPlatform::ShowForm(Form form, Completion onDismissed) {
    // The form loads before it shows.
    co_await RealSeconds(0.3);
    const std::string& product = Application::Facts().productName;
    const bool accepted = _preferences->GetString("IABTCF_PurposeConsents").value_or("0").starts_with('1');
    Sheet sheet;
    sheet.name = form == Form::Consent ? "ConsentForm" : "PrivacyOptionsForm";
    sheet.icon = "icons/shield";
    if (form == Form::Consent) {
        sheet.title = "Your privacy matters";
        sheet.body = fmt::format("{} and its partners would like to use data from this device to:", product);
        sheet.extraHeight = 138;
        sheet.extra = AddPurposes;
    } else {
        sheet.title = "Privacy options";
        sheet.body = fmt::format("You have {} the use of your data by {} and its partners. You may change your "
                                 "choice at any time.",
                                 accepted ? "accepted" : "refused", product);
    }
    sheet.choices = {{"ConsentAccept", form == Form::Consent ? "Accept" : "Accept all",
                      [this, onDismissed] { Choose(true, onDismissed); }},
                     {"ConsentRefuse", form == Form::Consent ? "Refuse" : "Refuse all",
                      [this, onDismissed] { Choose(false, onDismissed); }}};
    Record("ShowForm", {{"form", sheet.name}});
    ShowSheet(sheet);
}

void LocalConsentPlatform::Choose(bool accepts, const Completion& onDismissed) {
    _preferences->SetStrings(ConsentStrings(accepts));
    Record("Choose", {{"accepts", accepts}});
    Answer(onDismissed, std::nullopt);
}

} // namespace services
