#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Booleans as the logs and the stored files spell them.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");

/// The bytes of the first UTF-8 character of a text that is not empty.
std::string_view FirstCharacter(std::string_view text);
/// The UTF-8 characters of the text, each as `FirstCharacter` takes it.
std::size_t CharacterCount(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A number as the logs and the text forms of records write it: the shortest digits that read back as the same
/// number, at most 15 of them, with a point; from 1E+15 up and below 0.0001 with a mark such as "E-05", as in
/// "6.05709872685185E-05". Not for the stored files, which keep their own forms.
std::string NumberText(double number);
std::string NumberText(float number);

/// The whole text as a number, whatever the locale; none when it is not one or does not fit.
template <class Number> std::optional<Number> ParseNumber(std::string_view text, auto... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    return number;
}

} // namespace engine
