#pragma once

#include "core/prefs/values.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Ostrel {

using Table = std::map<std::string, std::unique_ptr<IValue>, std::less<>>;

/// The two characters that a key or value escapes with a backslash.
inline constexpr char PARAMETERS_SEPERATOR = ';';
inline constexpr char KEY_VALUE_SEPERATOR = ':';

/// "key : value : type ; key : value : type"
std::string Serialize(const Table& table);

/// Skips each damaged entry with a log line, and keeps the rest.
Table Deserialize(std::string_view text);

} // namespace Ostrel
