/*
 * Splits, trims, counts and compares text, and writes numbers. `Replace` joins again what `Split`
 * cut, and `CharacterCount` steps by `FirstCharacter`. Both `NumberText` overloads share one
 * template, which takes the digits from `std::to_chars` and places the point or the exponent
 * itself.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <iterator>

namespace engine {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b", the last from after the loop. The separator must not be empty:
    // it would be found at 0 each time and remove nothing.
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
    // Bytes of the form 10xxxxxx continue a character, up to four bytes in all. A stray one at the
    // start still counts as a character, so `CharacterCount` moves on with each step.
    while (length < std::min<std::size_t>(text.size(), 4) && (text[length] & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); text.remove_prefix(FirstCharacter(text).size()))
        ++count;
    return count;
}

namespace {

std::string FormatNumber(auto number) {
    constexpr int mostDigits = 15;
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";

    // Scientific form gives the digits and the power of ten apart: "-6.0570987268518515e-05".
    char buffer[64];
    auto written = std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific);
    std::string_view form(buffer, written.ptr);
    const auto digitCount = [&form] { return form.find('e') - (form.find('.') != form.npos) - (form[0] == '-'); };
    if (digitCount() > mostDigits) {
        // The precision counts only the digits after the point, hence one less.
        written = std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific, mostDigits - 1);
        form = {buffer, written.ptr};
    }
    const std::size_t mark = form.find('e');
    // `std::from_chars` refuses a leading plus, so "+05" is trimmed to "05".
    const int exponent = *ParseNumber<int>(Trim(form.substr(mark + 1), "+"));
    const bool negative = form[0] == '-';
    std::string digits;
    for (const char c : form.substr(negative, mark - negative))
        if (c != '.')
            digits += c;
    digits = std::string(Trim(digits, "0"));
    if (digits.empty())
        return negative ? "-0" : "0";

    std::string text = negative ? "-" : "";
    if (exponent >= mostDigits || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    // 0.00012 has the digits "12" and the exponent -4, so three zeros follow the point.
    if (exponent < 0)
        return text + "0." + std::string(-exponent - 1, '0') + digits;
    // 1234.5 has the exponent 3, so four digits stand before the point; 1200 has only the digits
    // "12" and is filled up with two zeros.
    const std::size_t whole = exponent + 1;
    if (digits.size() <= whole)
        return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + '.' + digits.substr(whole);
}

} // namespace

std::string NumberText(double number) {
    return FormatNumber(number);
}

// Not widened to double, which would turn 0.1f into "0.100000001490116" instead of "0.1".
std::string NumberText(float number) {
    return FormatNumber(number);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned, since `std::tolower` is undefined for negative values
    // other than EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace engine
