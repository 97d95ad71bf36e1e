#pragma once

#include "engine/base/subsystem.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The engine's key-value preferences, saved by the end of the frame in which they change.
/// A key that holds another type reads as absent.
class Preferences : public Subsystem<Preferences> {
public:
    using Entry = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Entry, std::less<>>;

    /// A damaged file is set aside, and the preferences start empty.
    explicit Preferences(std::filesystem::path file);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value) { Self().Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Self().Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Self().Set(key, std::string(value)); }

    static bool HasKey(std::string_view key) { return Self()._table.contains(key); }
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static const Table& All() { return Self()._table; }

    /// Writes what is not yet saved, now. A failure is logged.
    static void Save();

    /// At the end of each frame. After a failure, only the next change, or `Save`, tries again.
    void SaveChanges();

private:
    void Set(std::string_view key, Entry value);
    void Write();

    std::filesystem::path _file;
    Table _table;
    /// Since the last attempt to save, and since the last save.
    bool _changed = false;
    bool _unsaved = false;
};

} // namespace engine
