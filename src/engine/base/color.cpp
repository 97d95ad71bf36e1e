/*
 * Reads colours from text: after a '#' come hexadecimal digits, and anything else is looked up in
 * a table of names, whatever its case. Text that fits neither gives an empty result, not an error.
 */
#include "engine/base/color.h"

#include "engine/base/text.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> names[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

std::optional<Color> ParseDigits(std::string_view digits) {
    // Up to four digits means one for each channel, which is doubled by 0x11: "f80" gives 255, 136
    // and 0, as "ff8800" does.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return {};
    // Alpha stays at 255 when the text has only three channels.
    std::array channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        const auto channel = ParseNumber<std::uint8_t>(digits.substr(i * width, width), 16);
        if (!channel)
            return {};
        channels[i] = width == 1 ? *channel * 0x11 : *channel;
    }
    return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view html) {
    if (html.starts_with('#'))
        return ParseDigits(html.substr(1));
    for (const auto& [name, rgb] : names)
        if (EqualsIgnoringCase(name, html))
            return Hex(rgb);
    return {};
}

} // namespace engine
