/*
 * Reads a JSON string table, keeps one language of it as a map from key to text, and answers
 * lookups in that map. `LoadLocalizedText` fetches the file, `ParseTable` turns it into records,
 * and `Fill` picks a text for each key. The static lookups go through the singleton and its ready
 * flag, so they give an empty value until a load has completed. `LocalizedText` asks once, when it
 * starts, so the table must be ready by then.
 */
#include "ui/localization.h"

#include "core/settings/field.h"
#include "engine/system/files.h"
#include "engine/system/web.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Pelko {
namespace {

LocalizationData ParseTable(std::string_view text, const std::string& path) {
    const Json json = ParseJson(text, path);
    return JsonNode(json, path).As<LocalizationData>();
}

} // namespace

void LanguageItem::Read(Fields& fields) {
    PELKO_FIELD(language);
    PELKO_FIELD(value);
    fields.IgnoreUnknownKeys();
}

void LocalizationItem::Read(Fields& fields) {
    PELKO_FIELD(key);
    PELKO_FIELD(base_value);
    PELKO_FIELD(localized_values);
    fields.IgnoreUnknownKeys();
}

void LocalizationData::Read(Fields& fields) {
    PELKO_FIELD(base_language);
    PELKO_FIELD(items);
    fields.IgnoreUnknownKeys();
}

Task<bool> LocalizationManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    if (!settings->LoadLocalizationManager)
        co_return false;
    co_await LoadLocalizedText(localizationFile(), localizationLanguage());
    co_return true;
}

// Both strings are taken by value, because the coroutine still needs them after it has been
// suspended by the web request.
Task<> LocalizationManager::LoadLocalizedText(std::string fileName, std::string language) {
    // The flag drops before the table is emptied and rises only after `Fill`, so a lookup during
    // the request, or after a throw, never sees a partial table.
    _isReady = false;
    _localizedText.clear();

    const std::string path = fmt::format("{}/{}.json", Application::Facts().packagedData, fileName);
    std::string text;
    if (path.find("://") != path.npos) {
        const WebRequest request{path, std::nullopt};
        const WebResponse response = co_await Web::Send(request);
        text = response.body;
    } else if (Files::Exists(path)) {
        text = Files::Read(path);
    } else {
        Log::Error("Cannot find localization file {}.json", fileName);
        co_return;
    }

    Fill(ParseTable(text, path), language);
    Log::Info("Data loaded, dictionary contains: {} entries", _localizedText.size());
    _isReady = true;
}

void LocalizationManager::Fill(const LocalizationData& data, std::string_view language) {
    for (const LocalizationItem& item : data.items) {
        // With "Play" as base value and "Spielen" listed for "de", the language "de" stores
        // "Spielen" and "fr" falls back to "Play". A translation that is listed but empty still
        // counts as one.
        const auto translation = std::ranges::find(item.localized_values, language, &LanguageItem::language);
        const bool isTranslated = translation != item.localized_values.end();
        // `emplace` never overwrites, so a false `second` means that an earlier item had this key.
        if (!_localizedText.emplace(item.key, isTranslated ? translation->value : item.base_value).second)
            throw DataError(fmt::format("The string table holds the key \"{}\" twice.", item.key));
    }
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
    if (!Instance() || !Instance()->IsReady())
        return "";
    const auto& table = Instance()->_localizedText;
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : fmt::format("{} [{}]", missingTextString, key);
}

Ref<Font> LocalizationManager::GetLocalizedFont() {
    if (!Instance() || !Instance()->IsReady())
        return nullptr;
    const auto& fonts = Instance()->localizedFonts();
    // Null when no font is listed for the language; `LocalizedText` then keeps the font it has.
    const auto entry = std::ranges::find(fonts, Instance()->localizationLanguage(), &LocalizedFont::language);
    return entry != fonts.end() ? entry->font : nullptr;
}

void LocalizedText::OnStart() {
    const Ref<Text> label = Owner().Get<Text>();
    if (!key.empty())
        label->text = LocalizationManager::GetLocalizedValue(key);
    if (const Ref<Font> font = LocalizationManager::GetLocalizedFont())
        label->font = font;
}

} // namespace Pelko
