/*
 * Loads a JSON file into a table at the start, answers typed lookups from memory and writes the
 * whole table back. Two flags steer the saving: SaveChanges asks _changed, which each attempt
 * clears, while Write asks _unsaved, which only a successful write clears. Save goes straight to
 * Write and so also retries after a failure.
 */
#include "engine/system/preferences.h"

#include "engine/assets/json.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

Preferences::Table ReadTable(const std::filesystem::path& file) {
    const Json json = ReadJsonFile(file);
    const JsonNode root(json, file.string());
    Preferences::Table table;
    for (const std::string& key : root.Keys()) {
        const Json& value = json[key];
        if (value.is_string())
            table[key] = root.Member(key).As<std::string>();
        else if (value.is_number_float())
            table[key] = root.Member(key).As<float>();
        else
            table[key] = root.Member(key).As<int>();
    }
    return table;
}

// The pointer leads into the table and holds only until the entry is changed or erased, so the
// getters copy the value at once.
template <class T> const T* Find(std::string_view key) {
    const auto found = Preferences::All().find(key);
    return found == Preferences::All().end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    if (!Files::Exists(_file))
        return;
    try {
        // The table is assigned only once the whole file has been read, so damage halfway leaves
        // it empty.
        _table = ReadTable(_file);
    } catch (const DataError& error) {
        Log::Error("The preferences are damaged and start afresh: {}", error.what());
        // If the rename fails too, that is logged and the launch goes on.
        Guarded([&] { Files::SetAside(_file); });
    }
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Entry value) {
    // JSON cannot hold these, and one of them would cost the whole file.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number))
        throw std::invalid_argument("A preference must be a finite number.");
    const auto [entry, isNew] = _table.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without isNew a first SetInt(key, 0) would look
    // unchanged and not be saved. Setting an equal value again causes no write.
    if (isNew || entry->second != value)
        _changed = _unsaved = true;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    Preferences& self = Self();
    if (self._table.erase(std::string(key)) > 0)
        self._changed = self._unsaved = true;
}

void Preferences::DeleteAll() {
    Preferences& self = Self();
    self._table.clear();
    self._changed = self._unsaved = true;
}

void Preferences::Save() {
    Self().Write();
}

void Preferences::SaveChanges() {
    if (_changed)
        Write();
}

void Preferences::Write() {
    // Cleared before the attempt, so that a full disk does not bring a new try and a new error
    // each frame.
    _changed = false;
    if (!_unsaved)
        return;
    // An empty table is thus written as an object and not as null.
    Json json = Json::object();
    for (const auto& [key, entry] : _table)
        std::visit([&, &name = key](const auto& value) { json[name] = value; }, entry);
    try {
        Files::Write(_file, JsonText(json, 2) + '\n');
        _unsaved = false;
    } catch (const IoError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

} // namespace engine
