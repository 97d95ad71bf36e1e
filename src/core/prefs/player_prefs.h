#pragma once

#include "core/prefs/store_format.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Ostrel {

/// A key was read as another type than it holds.
struct TypeError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The framework's key-value store, for the main thread. It reads its file at first use, and writes it only in
/// `Flush`.
///
/// A getter takes a missing key over from the engine's preferences when they hold it (but for bools and longs), and
/// otherwise stores the default that it was given. It throws `TypeError` on a key of another type.
class PlayerPrefs {
public:
    /// Decides which file `Flush` writes. Reading goes by which file is there, the secure one first.
    static inline RunLocal<bool> securityModeEnabled;

    /// The fixed half of the secure key. The app sets it before the store's first use.
    static inline RunLocal<std::string> keyText;

    static bool HasKey(std::string_view key);

    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetDecimal(std::string_view key, Decimal value);
    static void SetDateTime(std::string_view key, StoredDateTime value);

    static std::string GetString(std::string_view key, std::optional<std::string> defaultValue = {});
    static int GetInt(std::string_view key, std::optional<int> defaultValue = {});
    static float GetFloat(std::string_view key, std::optional<float> defaultValue = {});
    static bool GetBool(std::string_view key, std::optional<bool> defaultValue = {});
    static std::int64_t GetLong(std::string_view key, std::optional<std::int64_t> defaultValue = {});
    static Decimal GetDecimal(std::string_view key, std::optional<Decimal> defaultValue = {});
    static StoredDateTime GetDateTime(std::string_view key, std::optional<StoredDateTime> defaultValue = {});

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the whole table, once anything has changed in this run. A failure is logged, and leaves the old data
    /// whole on the disk.
    static void Flush();

    static void EnableEncryption(bool enabled) { *securityModeEnabled = enabled; }
    static bool WasReadPlayerPrefsFileEncrypted();
    static bool IsEnoughSpaceAvailable(const std::filesystem::path& path, std::int64_t requiredSpace);

    static std::filesystem::path FileName();
    static std::filesystem::path SecureFileName();
    static const Table& All();
};

} // namespace Ostrel
