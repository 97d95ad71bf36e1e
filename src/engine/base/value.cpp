/*
 * Turns a value into text by trying one exact type after another, and keeps a dictionary as a
 * vector searched from the front, which preserves the order of adding.
 */
#include "engine/base/value.h"

#include "engine/base/text.h"
#include "engine/base/type_name.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

std::string Value::ToString() const {
    if (const auto* text = As<std::string>())
        return *text;
    if (const auto* flag = As<bool>())
        return std::string(BoolText(*flag));
    if (const auto* number = As<int>())
        return fmt::to_string(*number);
    if (const auto* number = As<std::int64_t>())
        return fmt::to_string(*number);
    if (const auto* number = As<float>())
        return fmt::to_string(*number);
    if (const auto* number = As<double>())
        return fmt::to_string(*number);
    // No conversion is tried above, so a `short` holding 5 ends here and gives "short".
    return IsNone() ? "" : TypeName(_value.type());
}

void Dictionary::Add(std::string key, Value value) {
    if (Find(key))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    _entries.emplace_back(std::move(key), std::move(value));
}

const Value* Dictionary::Find(std::string_view key) const {
    const auto found = std::ranges::find(_entries, key, &Entry::first);
    // Points into the vector: a later Add may move the entries and leave it dangling.
    return found == _entries.end() ? nullptr : &found->second;
}

} // namespace engine
