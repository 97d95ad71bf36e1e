/*
 * Wraps the store's typed getters so that a value of the wrong type becomes a missing key. `Read`
 * catches the type error, `Discard` logs and deletes, and the getter is then asked again. Numbers
 * and dates get a further check on the value itself.
 */
#include "core/prefs/stored.h"

#include <cmath>
#include <limits>

namespace Pelko::Stored {

using Ostrel::PlayerPrefs;

namespace {

void Discard(std::string_view key, std::string_view reason) {
    Log::Error("Pelko: The stored value of {} is unreadable and counts as absent. {}", key, reason);
    PlayerPrefs::DeleteKey(key);
}

template <class T>
T Read(T (*get)(std::string_view, std::optional<T>), std::string_view key, const std::optional<T>& defaultValue) {
    try {
        return get(key, defaultValue);
    } catch (const Ostrel::TypeError& error) {
        Discard(key, error.what());
        // The key is gone by now, so this call takes the getter's path for a missing key, default
        // included.
        return get(key, defaultValue);
    }
}

} // namespace

int Int(std::string_view key, std::optional<int> defaultValue) {
    return Read(PlayerPrefs::GetInt, key, defaultValue);
}

float Float(std::string_view key, std::optional<float> defaultValue) {
    // NaN and the infinities are proper floats and raise no type error, so they need this check.
    if (!std::isfinite(Read(PlayerPrefs::GetFloat, key, defaultValue)))
        Discard(key, "It is not a finite number.");
    return PlayerPrefs::GetFloat(key, defaultValue);
}

bool Bool(std::string_view key, std::optional<bool> defaultValue) {
    return Read(PlayerPrefs::GetBool, key, defaultValue);
}

std::string String(std::string_view key, std::optional<std::string> defaultValue) {
    return Read(PlayerPrefs::GetString, key, defaultValue);
}

std::optional<DateTime> Date(std::string_view key) {
    const std::optional<DateTime> date = ParseDate(String(key));
    // A missing key gives no date either, but is no damage and is not logged.
    if (!date && PlayerPrefs::HasKey(key))
        Discard(key, "It is not a date.");
    return date;
}

void SetDate(std::string_view key, DateTime utc) {
    PlayerPrefs::SetString(key, DateText(utc));
}

int Increment(std::string_view key) {
    // The cap comes before the addition, so it cannot overflow: 2147483647 is lowered to
    // 2147483646 and comes back as 2147483647. A missing counter starts at 0 and answers 1.
    const int count = std::min(Int(key, 0), std::numeric_limits<int>::max() - 1) + 1;
    PlayerPrefs::SetInt(key, count);
    return count;
}

} // namespace Pelko::Stored
