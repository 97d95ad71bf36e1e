#pragma once

#include "core/prefs/player_prefs.h"

/// How the modules read the store. A saved file must never keep the app from running, so a value that cannot be read
/// is logged, removed and treated as absent. Otherwise these are the store's own getters, storing their defaults.
namespace Pelko::Stored {

int Int(std::string_view key, std::optional<int> defaultValue = {});
float Float(std::string_view key, std::optional<float> defaultValue = {});
bool Bool(std::string_view key, std::optional<bool> defaultValue = {});
std::string String(std::string_view key, std::optional<std::string> defaultValue = {});

/// Dates are kept as UTC text in the invariant culture: "03/07/2025 14:05:09".
std::optional<DateTime> Date(std::string_view key);
void SetDate(std::string_view key, DateTime utc);

/// Adds one to a counter, which stops at the largest int, and answers the new count.
int Increment(std::string_view key);

} // namespace Pelko::Stored
