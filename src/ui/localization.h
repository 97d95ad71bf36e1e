#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/pelko_settings.h"
#include "core/singleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pelko {

// The string table's file. A member that is absent reads as empty, and an unknown one is passed over.

struct LanguageItem {
    std::string language;
    std::string value;

    void Read(Fields& fields);
};

struct LocalizationItem {
    std::string key;
    std::string base_value;
    std::vector<LanguageItem> localized_values;

    void Read(Fields& fields);
};

struct LocalizationData {
    std::string base_language;
    std::vector<LocalizationItem> items;

    void Read(Fields& fields);
};

/// Loads one language of the string table at start-up, and answers lookups in it.
class LocalizationManager final : public RestrictedBehaviour, public Singleton<LocalizationManager> {
public:
    static constexpr std::string_view missingTextString = "Localized text not found";

    /// Empty until a table is ready; for a key that the table lacks, a marker that names it.
    static std::string GetLocalizedValue(std::string_view key);
    static Ref<Font> GetLocalizedFont();

    /// A missing file is logged; a malformed one, or a repeated key, throws. Either way no table is ready.
    Task<> LoadLocalizedText(std::string fileName, std::string language);
    bool IsReady() const { return _isReady; }

    const std::string& localizationFile() const { return _settings->localizationFile; }
    const std::string& localizationLanguage() const { return _settings->localizationLanguage; }
    const std::vector<LocalizedFont>& localizedFonts() const { return _settings->localizedFonts; }

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override { ClaimInstance(); }

    void Fill(const LocalizationData& data, std::string_view language);

    Ref<PelkoSettings> _settings;
    std::map<std::string, std::string, std::less<>> _localizedText;
    bool _isReady = false;
};

/// Gives the text on its object the localized value and font, once, when it starts.
class LocalizedText final : public Component {
public:
    /// Empty leaves the text as it is.
    std::string key;

private:
    void OnStart() override;
};

} // namespace Pelko
