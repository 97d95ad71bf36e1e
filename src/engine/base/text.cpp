#include "engine/base/text.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace engine {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    return fmt::to_string(fmt::join(Split(text, what), with));
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string_view FirstCharacter(std::string_view text) {
    std::size_t length = 1;
    while (length < std::min<std::size_t>(text.size(), 4) && (text[length] & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace engine
