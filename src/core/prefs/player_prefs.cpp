/*
 * Keeps typed settings in a table in memory and saves them as a plain or an enciphered file. The
 * first access opens the store and reads the file; setters and deletions then change only the
 * table and mark it, and `Flush` writes it out. Getters go from the table to the engine's
 * preferences and then to the caller's default, and keep what they found. The cipher depends on a
 * stamp held in the engine's preferences, so the enciphered file is readable only with that entry.
 */
#include "core/prefs/player_prefs.h"

#include "core/prefs/store_cipher.h"
#include "engine/system/files.h"
#include "engine/system/preferences.h"

#include <utility>

namespace Ostrel {
namespace {

constexpr std::string_view stampKey = "stamp";

class Store {
public:
    // The enciphered file is preferred when both are there, and a missing file leaves the table
    // empty. A file that cannot be read is logged and set aside, and the game goes on with an
    // empty table.
    Store() : _stamp(ReadStamp()), _cipher(*PlayerPrefs::keyText, _stamp) {
        wasEncrypted = Files::Exists(PlayerPrefs::SecureFileName());
        const std::filesystem::path file = wasEncrypted ? PlayerPrefs::SecureFileName() : PlayerPrefs::FileName();
        try {
            if (Files::Exists(file))
                table = wasEncrypted ? ReadSecure(Files::Read(file)) : Deserialize(Files::Read(file));
        } catch (const std::exception& error) {
            Log::Error("Files corrupted. The game will be reinitiated. Reason = {}", error.what());
            Guarded([&] { Files::SetAside(file); });
        }
    }

    void Write() const {
        const std::string text = Serialize(table);
        const std::string enciphered = *PlayerPrefs::securityModeEnabled ? Encipher(text) : "";
        if (enciphered.empty())
            WritePlain(text);
        else
            WriteSecure(enciphered);
    }

    Table table;
    bool changed = false;
    bool wasEncrypted = false;

private:
    static std::string ReadStamp() {
        // The device's id is copied once and read back from then on, so the stamp stays the same
        // even if the device later reports another id.
        if (Preferences::GetString(stampKey).empty())
            Preferences::SetString(stampKey, Application::Device().id);
        return Preferences::GetString(stampKey);
    }

    // A failure to remove is only logged, since the new file is already written by then.
    // `WritePlain` needs the answer to decide about the stamp; `WriteSecure` does not.
    static bool RemoveOld(const std::filesystem::path& file) {
        try {
            Files::Remove(file);
            return true;
        } catch (const IoError& error) {
            Log::Warning("No se pudo eliminar el archivo anterior: {}", error.what());
            return false;
        }
    }

    Table ReadSecure(const std::string& content) const {
        const std::string text = _cipher.Decipher(content);
        Table entries = Deserialize(text);
        // One time in 256 a wrong key passes the padding check.
        if (entries.empty() && !text.empty())
            throw std::invalid_argument("No entry is readable.");
        return entries;
    }

    /// Empty when there is nothing to encipher, or it failed; the plain file is written then.
    std::string Encipher(const std::string& text) const {
        try {
            return _cipher.Encipher(text);
        } catch (const std::exception& error) {
            Log::Error("Files compromised. Reason = {}", error.what());
            return "";
        }
    }

    void WriteSecure(const std::string& enciphered) const {
        // The stamp may have been wiped since the key was made from it, and the file is lost without it.
        Preferences::SetString(stampKey, _stamp);
        // Saved before the file is written, so that a crash between the two cannot leave a file
        // without its stamp.
        Preferences::Save();
        Files::Write(PlayerPrefs::SecureFileName(), enciphered);
        RemoveOld(PlayerPrefs::FileName());
    }

    // The secure file wins on reading, so it goes only once the new one is safely in place, and its stamp last.
    static void WritePlain(const std::string& text) {
        Files::Write(PlayerPrefs::FileName(), text);
        if (RemoveOld(PlayerPrefs::SecureFileName()))
            Preferences::DeleteKey(stampKey);
    }

    // Declared before `_cipher`, which is built from it: members are initialised in the order of
    // their declaration.
    std::string _stamp;
    StoreCipher _cipher;
};

RunLocal<std::optional<Store>> openStore;

Store& TheStore() {
    return *openStore ? **openStore : openStore->emplace();
}

Table& TableToChange() {
    TheStore().changed = true;
    return TheStore().table;
}

template <class Holder> void Set(std::string_view key, typename Holder::Held value) {
    TableToChange().insert_or_assign(std::string(key), std::make_unique<Holder>(std::move(value)));
}

/// What an older version of the app left in the engine's preferences.
template <class Holder, class T = typename Holder::Held>
std::optional<T> TakeOver(std::string_view key, const T& fallback) {
    // Flags and long integers are not looked for there, so `Get` goes straight to the caller's
    // default.
    if (std::same_as<T, bool> || std::same_as<T, std::int64_t> || !Preferences::HasKey(key))
        return {};
    T value;
    if constexpr (std::same_as<T, int>)
        value = Preferences::GetInt(key, fallback);
    else if constexpr (std::same_as<T, float>)
        value = Preferences::GetFloat(key, fallback);
    else
        value = Holder::FromText(Preferences::GetString(key, Holder(fallback).ToString())).value;
    // Removed on being handed over, so it is taken only once; `Get` puts the value into the table
    // right after.
    Preferences::DeleteKey(key);
    return value;
}

// A default that is used is stored as well, so a read can change the table. On an empty store
// `GetInt("a", 1)` answers 1 and keeps it, and a later `GetInt("a", 5)` still answers 1. Without a
// default the answer is a default-constructed value, and nothing is stored.
template <class Holder, class T> T Get(std::string_view key, const std::optional<T>& defaultValue) {
    const Table& table = TheStore().table;
    if (const auto entry = table.find(key); entry != table.end()) {
        if (const auto* holder = dynamic_cast<const Holder*>(entry->second.get()))
            return holder->value;
        throw TypeError(fmt::format("The stored key {} holds a {}.", key, NameOf(entry->second->Type())));
    }
    std::optional<T> value = TakeOver<Holder>(key, defaultValue.value_or(T()));
    if (!value)
        value = defaultValue;
    if (value)
        Set<Holder>(key, *value);
    return value.value_or(T());
}

std::filesystem::path InDataFolder(std::string_view releaseName, std::string_view debugName) {
    // Debug and release builds use different names, so neither reads the other's file in a shared
    // folder.
    return Application::Facts().dataFolder / (Application::IsDebugBuild() ? debugName : releaseName);
}

} // namespace

// Looks in the table only, so a value still waiting in the engine's preferences counts as absent
// until a getter takes it over.
bool PlayerPrefs::HasKey(std::string_view key) {
    return All().contains(key);
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
    Set<StringValue>(key, std::move(value));
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set<Int32Value>(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set<SingleValue>(key, value);
}

void PlayerPrefs::SetBool(std::string_view key, bool value) {
    Set<BooleanValue>(key, value);
}

void PlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    Set<Int64Value>(key, value);
}

void PlayerPrefs::SetDecimal(std::string_view key, Decimal value) {
    Set<DecimalValue>(key, std::move(value));
}

void PlayerPrefs::SetDateTime(std::string_view key, StoredDateTime value) {
    Set<DateTimeValue>(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::optional<std::string> defaultValue) {
    return Get<StringValue>(key, defaultValue);
}

int PlayerPrefs::GetInt(std::string_view key, std::optional<int> defaultValue) {
    return Get<Int32Value>(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, std::optional<float> defaultValue) {
    return Get<SingleValue>(key, defaultValue);
}

bool PlayerPrefs::GetBool(std::string_view key, std::optional<bool> defaultValue) {
    return Get<BooleanValue>(key, defaultValue);
}

// The type must match: a number stored with `SetInt` is not widened, and reading it here throws a
// `TypeError`.
std::int64_t PlayerPrefs::GetLong(std::string_view key, std::optional<std::int64_t> defaultValue) {
    return Get<Int64Value>(key, defaultValue);
}

Decimal PlayerPrefs::GetDecimal(std::string_view key, std::optional<Decimal> defaultValue) {
    return Get<DecimalValue>(key, defaultValue);
}

StoredDateTime PlayerPrefs::GetDateTime(std::string_view key, std::optional<StoredDateTime> defaultValue) {
    return Get<DateTimeValue>(key, defaultValue);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    TableToChange().erase(std::string(key));
}

void PlayerPrefs::DeleteAll() {
    TableToChange().clear();
}

void PlayerPrefs::Flush() {
    try {
        // An unchanged store writes nothing. A failed write is logged and the table stays in
        // memory, so a later call can try again.
        if (TheStore().changed)
            TheStore().Write();
    } catch (const IoError& error) {
        Log::Error("Error al guardar PlayerPrefs: {}.", error.what());
    } catch (const std::exception& error) {
        Log::Error("Error inesperado al guardar PlayerPrefs: {}", error.what());
    }
}

// Tells which form was found on opening; later writes do not alter it.
bool PlayerPrefs::WasReadPlayerPrefsFileEncrypted() {
    return TheStore().wasEncrypted;
}

bool PlayerPrefs::IsEnoughSpaceAvailable(const std::filesystem::path& path, std::int64_t requiredSpace) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    // Space that cannot be measured counts as enough. Otherwise it must exceed the need: 100 free
    // for 100 required answers false. `std::cmp_greater` compares unsigned with signed by value,
    // so a negative requirement is met.
    return error || std::cmp_greater(space.available, requiredSpace);
}

std::filesystem::path PlayerPrefs::FileName() {
    return InDataFolder("QASettings.ini", "PlayerPrefs.txt");
}

std::filesystem::path PlayerPrefs::SecureFileName() {
    return InDataFolder("AdvancedQASettings.ini", "TestPlayerPrefs.txt");
}

const Table& PlayerPrefs::All() {
    return TheStore().table;
}

} // namespace Ostrel
