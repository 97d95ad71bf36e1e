/*
 * Keeps the player's privacy answers in a preferences file and shows the forms and dialogs that
 * ask for them. LocalConsentPlatform must first be informed by Update, then shows a form if an
 * answer is required, and stores it in Choose. LocalConsentDialogs does the same for the terms of
 * service and the toggles, under keys of its own. Both read their state back from the preferences
 * rather than keeping a copy, so an answer from an earlier run still counts.
 */
#include "services/local/local_consent.h"

#include "engine/assets/json.h"
#include "engine/async/waits.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "services/link_opener.h"
#include "services/local/sheet.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

namespace services {
namespace {

// The stand-in's vendor list is this long, and everyone on it is asked for at once.
constexpr std::size_t purposeCount = 11, vendorCount = 1000;

/// What "accept all" or "refuse all" writes. The first purpose can only be consented, never a legitimate interest.
std::map<std::string, std::string, std::less<>> ConsentStrings(bool accepts) {
    // One character per purpose or vendor. Accepting gives eleven ones for the purposes and
    // "01111111111" for the interests; refusing gives zeros throughout.
    const char bit = accepts ? '1' : '0';
    const std::string purposes(purposeCount, bit), vendors(vendorCount, bit);
    const std::string interests = '0' + std::string(purposeCount - 1, bit);
    return {{"IABTCF_PurposeConsents", purposes},  {"IABTCF_PurposeLegitimateInterests", interests},
            {"IABTCF_VendorConsents", vendors},    {"IABTCF_VendorLegitimateInterests", vendors},
            {"IABTCF_PublisherConsent", purposes}, {"IABTCF_PublisherLegitimateInterests", interests}};
}

void AddPurposes(Object& room) {
    constexpr std::string_view purposes[] = {"Store and read data on this device",
                                             "Show ads and content chosen for you", "Measure ads and improve the game"};
    // Rows are placed by their centres at 46, 0 and -46, so three of them fill the 138 units that
    // ShowForm reserves.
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

// Indexed by the number of the ConsentState, and also the very words that are stored: after a
// renaming, answers already saved would read as Unknown.
constexpr std::string_view stateNames[] = {"Unknown", "No", "Yes"};
// Has the same form as the keys from StateKey, so no toggle may be identified as "TermsOfService".
constexpr std::string_view termsKey = "ConsentDialogs.TermsOfService";

std::string StateKey(std::string_view identifier) {
    return fmt::format("ConsentDialogs.{}", identifier);
}

/// Lays the rows out from the top of the room, which grows to hold them.
class Column {
public:
    explicit Column(Object& room) : _room(room), _width(room.GetRect()->sizeDelta.x) {}

    // Positions are centres measured down from the top: a first row of height 28 is centred at
    // -14, and with a gap of 2 the next one starts at 30.
    Object& Add(std::string name, float height, float gap = 6) {
        Object& row = Element(_room, std::move(name), {{0, -(_height + height / 2)}, {_width, height}, Anchor::top});
        _height += height + gap;
        Fit();
        return row;
    }

    /// A row for a control, low enough that the square about it which takes its presses misses the last control's.
    Object& AddControl(std::string name, float height, float gap = 6) {
        // How far the square that takes the presses reaches beyond the row, above and below. If
        // controlRoom were 48, a link of height 28 would reach 10. A first link would end its
        // square at 38, and the second, due at 30, would begin its own at 20; so 18 units are
        // added and it starts at 48.
        const float reach = (controlRoom - height) / 2;
        Space(std::max(_controlsEnd - (_height - reach), 0.0f));
        _controlsEnd = _height + height + reach;
        return Add(std::move(name), height, gap);
    }

    /// A row just tall enough for its text.
    Text& AddText(std::string name, std::string text, float fontSize, Color color, bool bold = false) {
        // Added without height because the text can only be measured once its label exists. For a
        // text 40 high the centre then moves down by 20, and the column by 40 beyond the gap
        // already counted.
        Object& row = Add(std::move(name), 0);
        Text& label = Label(row, std::move(text), fontSize, color);
        label.bold = bold;
        label.alignment = {0, 0.5f};
        const float height = label.PreferredSize(_width).y;
        row.GetRect()->sizeDelta.y = height;
        row.GetRect()->anchoredPosition.y -= height / 2;
        Space(height);
        return label;
    }

    void Space(float height) {
        _height += height;
        Fit();
    }

    float Width() const { return _width; }

private:
    /// The room holds the rows, and the square about the last control.
    void Fit() { _room.GetRect()->sizeDelta.y = std::max(_height, _controlsEnd); }

    Object& _room;
    float _width;
    float _height = 0;
    // Starts at the lowest number so that the first control is not pushed down and Fit goes by the
    // rows alone until there is one.
    float _controlsEnd = std::numeric_limits<float>::lowest();
};

/// How a link reads on the phone: "example.com/privacy".
std::string WithoutScheme(std::string_view link) {
    // A link without a scheme is returned whole.
    const std::size_t scheme = link.find("://");
    return std::string(scheme == std::string_view::npos ? link : link.substr(scheme + 3));
}

/// Text in the accent colour that opens its link.
void AddLink(Column& column, std::string label, std::function<void()> open) {
    Object& row = column.AddControl("Link", 28, 2);
    Label(row, std::move(label), 16, SystemLook::accent);
    TouchButton(row, std::move(open));
}

// A press changes only the shared value. Nothing is stored until the dialog's Save reads that
// value.
void AddToggle(Column& column, const ConsentDialogs::ToggleSection& section, std::shared_ptr<bool> value) {
    column.Space(8);
    Object& heading = column.AddControl(section.identifier, 34);
    Text& title =
        Label(Element(heading, "Title", {{-30, 0}, {column.Width() - 60, 34}}), section.title, 19, SystemLook::night);
    title.bold = true;
    title.alignment = {0, 0.5f};
    Object& toggle = Element(heading, "Toggle", {{-28, 0}, {56, 32}, Anchor::right});
    Image& track = Picture(toggle, "ui/rounded");
    Object& knob = Element(toggle, "Knob", {{}, {26, 26}});
    Picture(knob, "ui/circle", SystemLook::paper);
    // Holds the track and the knob by reference, so it must not run once they are destroyed.
    const auto show = [&track, &knob](bool on) {
        track.color = on ? SystemLook::accent : SystemLook::slate.WithAlpha(0.35f);
        // At 12 from the middle, a knob 26 wide ends at 25 in a track that ends at 28, which
        // leaves the same margin of 3 as above and below it.
        knob.GetRect()->anchoredPosition.x = on ? 12 : -12;
    };
    // Draws the initial state; later presses draw it through the button.
    show(*value);
    TouchButton(toggle, Bind(track, [show, value] {
                    *value = !*value;
                    show(*value);
                }));
    column.AddText("Description", section.description, 15, SystemLook::slate);
}

void AddButton(Column& column, const ConsentDialogs::ButtonSection& section) {
    column.Space(14);
    column.AddText("Title", section.title, 19, SystemLook::night, true);
    column.AddText("Description", section.description, 15, SystemLook::slate);
    SystemButton(column.AddControl("Section", 44), {"SectionButton", section.buttonLabel, section.onClick},
                 {{}, {column.Width(), 44}}, false);
}

} // namespace

// A missing file is an ordinary first run and leaves the entries empty. Values that are not
// strings are passed over, and a file that cannot be read is logged rather than ending the start
// of the game.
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

// Returns a copy made under the lock, so the caller may keep it while another thread writes.
std::optional<std::string> LocalApplicationPreferences::GetString(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
}

// Merges the given entries into the stored ones, then writes the whole file. The lock is held to
// the end, so two savers cannot write in the wrong order and lose an entry.
void LocalApplicationPreferences::SetStrings(const std::map<std::string, std::string, std::less<>>& entries) {
    const std::scoped_lock lock(_mutex);
    for (const auto& [key, value] : entries)
        _entries.insert_or_assign(key, value);
    Json json = Json::object();
    for (const auto& [key, value] : _entries)
        json[key] = value;
    // If the write fails, the new values still hold in memory for this run.
    try {
        Files::Write(_file, JsonText(json, 2));
    } catch (const std::exception& error) {
        Log::Error("The shared preferences could not be saved: {}", error.what());
    }
}

void LocalConsentPlatform::Update(const RequestParameters& parameters, Completion onUpdated) {
    // Indexed by the number of the debug geography, so the order must match its enumeration.
    constexpr std::string_view geographies[] = {"Disabled", "EEA", "NotEEA"};
    Record("Update", {{"tagForUnderAgeOfConsent", parameters.tagForUnderAgeOfConsent},
                      {"debugGeography", geographies[static_cast<int>(parameters.debugGeography)]}});
    // Read when the call is made, so a later change of the device file does not alter an update
    // already under way.
    const int code = Device().consent.updateError;
    CallFromOwnThread(roundTripSeconds, [this, code, onUpdated = std::move(onUpdated)] {
        if (code != 0)
            return onUpdated(FormError{code, "The consent information could not be updated."});
        // Set before the callback, which may ask for the status at once. A failed update leaves it
        // as it was, so an earlier success still counts.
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

// A stored answer comes first, so a returning player is Obtained even before Update. Without one
// the status is Unknown until an update succeeds.
ConsentPlatform::ConsentStatus LocalConsentPlatform::GetConsentStatus() const {
    if (HasAnswered())
        return ConsentStatus::Obtained;
    if (!_isInformed)
        return ConsentStatus::Unknown;
    return Device().consent.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

// Asks only whether an answer exists: a refusal, stored as zeros, counts as much as an acceptance.
bool LocalConsentPlatform::HasAnswered() const {
    return _preferences->GetString("IABTCF_PurposeConsents").has_value();
}

void LocalConsentPlatform::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    Record("LoadAndShowConsentFormIfRequired");
    // Comes before the check of need, so a form error set in the device file is reported even
    // where no form would be shown.
    if (const int code = Device().consent.formError)
        return Answer(std::move(onDismissed), FormError{code, "The consent form could not be loaded."});
    // Unknown, NotRequired and Obtained all end here without a form and without an error.
    if (GetConsentStatus() != ConsentStatus::Required)
        return Answer(std::move(onDismissed), std::nullopt);
    ShowForm(Form::Consent, std::move(onDismissed));
}

void LocalConsentPlatform::ShowPrivacyOptionsForm(Completion onDismissed) {
    Record("ShowPrivacyOptionsForm");
    // Unlike the first form, this one treats not being required as an error, and that includes
    // calls before a successful Update. A stored answer does not stop it, since its purpose is to
    // change one.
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
    // The first character speaks for all of them, because Choose writes the same answer to every
    // purpose. With nothing stored it counts as refused.
    const bool accepted = _preferences->GetString("IABTCF_PurposeConsents").value_or("0").starts_with('1');
    Sheet sheet;
    sheet.name = form == Form::Consent ? "ConsentForm" : "PrivacyOptionsForm";
    sheet.icon = "icons/shield";
    if (form == Form::Consent) {
        sheet.title = "Your privacy matters";
        sheet.body = fmt::format("{} and its partners would like to use data from this device to:", product);
        // Three rows of 46, as AddPurposes lays them out.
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
    // Recorded after the loading wait, apart from the entry for the request, so the record shows
    // that the form did appear.
    Record("ShowForm", {{"form", sheet.name}});
    ShowSheet(sheet);
}

void LocalConsentDialogs::Show(const TermsOfServiceDialog& dialog, std::function<void()> onClosed) {
    Record("ShowTermsOfService");
    // Shared by both choices. Only acceptance is stored: "Not now" leaves the earlier state
    // untouched, and onClosed is called either way if there is one.
    const auto close = [this, onClosed](bool accepts) {
        Record("CloseTermsOfService", {{"accepts", accepts}});
        if (accepts)
            Store(termsKey, ConsentState::Yes);
        if (onClosed)
            onClosed();
    };
    Sheet sheet;
    sheet.name = "TermsDialog";
    sheet.icon = "icons/shield";
    sheet.title = "Before you play";
    sheet.body = fmt::format("Please read and accept the Terms of Service and the Privacy Policy of {}.",
                             Application::Facts().productName);
    // The Column sets the room's height as the links are added, so none is reserved here.
    sheet.extraHeight = 0;
    // Copies the dialog, because Show returns while the sheet is still open.
    sheet.extra = [this, dialog](Object& room) {
        Column column(room);
        AddLink(column, "Terms of Service", [this, link = dialog.termsOfServiceLink] { OpenLink(link); });
        AddLink(column, "Privacy Policy", [this, link = dialog.privacyPolicyLink] { OpenLink(link); });
    };
    sheet.choices = {{"TermsAccept", "Accept", [close] { close(true); }},
                     {"TermsClose", "Not now", [close] { close(false); }}};
    ShowSheet(sheet);
}

Task<> LocalConsentDialogs::ShowAndWait(ConsentDialog dialog) {
    Record("ShowConsentDialog");
    // One shared value per toggle, in the order of the sections. The control on the sheet changes
    // it and Save reads the same one.
    std::vector<std::pair<std::string, std::shared_ptr<bool>>> toggles;
    for (const auto& section : dialog.sections)
        if (const auto* toggle = std::get_if<ToggleSection>(&section))
            toggles.emplace_back(toggle->identifier, std::make_shared<bool>(toggle->initialValue));

    const CompletionSource<> closed;
    Sheet sheet;
    sheet.name = "ConsentDialog";
    sheet.icon = "icons/shield";
    sheet.title = "Privacy settings";
    sheet.body = "Choose how your data may be used. You can change this at any time.";
    // References suffice here: the dialog and the toggles live in this coroutine, which waits
    // below until the sheet is saved.
    sheet.extra = [this, &dialog, &toggles](Object& room) {
        Column column(room);
        // Advances only at toggles, as the loop that filled the list did, so each control gets the
        // value of its own section even with buttons in between.
        std::size_t next = 0;
        for (const auto& section : dialog.sections) {
            if (const auto* toggle = std::get_if<ToggleSection>(&section))
                AddToggle(column, *toggle, toggles[next++].second);
            else
                AddButton(column, std::get<ButtonSection>(section));
        }
        column.Space(8);
        for (const std::string& link : dialog.privacyPolicyLinks)
            AddLink(column, WithoutScheme(link), [this, link] { OpenLink(link); });
    };
    sheet.choices = {{"ConsentDialogSave", "Save", [this, toggles, closed] {
                          // Each toggle is stored, changed or not, before the wait ends, so
                          // whoever awaits this dialog can read the new states straight away.
                          for (const auto& [identifier, value] : toggles)
                              SetConsentState(identifier, *value ? ConsentState::Yes : ConsentState::No);
                          closed.Complete();
                      }}};
    ShowSheet(sheet);
    co_await closed.GetTask();
}

ConsentDialogs::ConsentState LocalConsentDialogs::GetConsentState(std::string_view identifier) const {
    return StateUnder(StateKey(identifier));
}

void LocalConsentDialogs::SetConsentState(std::string_view identifier, ConsentState state) {
    Record("SetConsentState", {{"identifier", identifier}, {"state", stateNames[static_cast<int>(state)]}});
    Store(StateKey(identifier), state);
}

ConsentDialogs::ConsentState LocalConsentDialogs::GetTermsOfServiceState() const {
    return StateUnder(termsKey);
}

// Finds the state whose name was stored, so "Yes" gives the state numbered 2. A missing entry or
// an unfamiliar word gives Unknown.
ConsentDialogs::ConsentState LocalConsentDialogs::StateUnder(std::string_view key) const {
    const std::optional<std::string> stored = _preferences->GetString(key);
    for (int state = 0; state < 3; ++state)
        if (stored == stateNames[state])
            return static_cast<ConsentState>(state);
    return ConsentState::Unknown;
}

void LocalConsentDialogs::Store(std::string_view key, ConsentState state) {
    _preferences->SetStrings({{std::string(key), std::string(stateNames[static_cast<int>(state)])}});
}

void LocalConsentDialogs::OpenLink(const std::string& link) const {
    LinkOpener::Get().Open(link);
}

// Stores the answer before reporting back, so that a completion asking for the consent status gets
// Obtained.
void LocalConsentPlatform::Choose(bool accepts, const Completion& onDismissed) {
    _preferences->SetStrings(ConsentStrings(accepts));
    Record("Choose", {{"accepts", accepts}});
    Answer(onDismissed, std::nullopt);
}

} // namespace services
