/*
 * Turns the colour names and colour codes of field notes into engine colours. A named colour is
 * looked up in a table by its enum value, while a header's codes are parsed once, in its
 * constructor, and kept beside their text.
 */
#include "core/util/annotations.h"

#include <algorithm>
#include <array>

namespace CustomAttributes {

using engine::Color;

Color EColorExtensions::GetColor(EColor color) {
    // The order must follow the enumerators of `EColor`, whose value is the index: Gray is 3 and
    // gives (128, 128, 128).
    constexpr std::array colors{Color::Clear(),
                                Color::White(),
                                Color::Bytes(0, 0, 0),
                                Color::Bytes(128, 128, 128),
                                Color::Bytes(255, 0, 63),
                                Color::Bytes(255, 152, 203),
                                Color::Bytes(255, 128, 0),
                                Color::Bytes(255, 211, 0),
                                Color::Bytes(98, 200, 79),
                                Color::Bytes(0, 135, 189),
                                Color::Bytes(75, 0, 130),
                                Color::Bytes(128, 0, 255)};
    // A negative value turns into a huge index here, so the one upper bound check catches it too.
    const auto index = static_cast<std::size_t>(color);
    return index < colors.size() ? colors[index] : Color::Bytes(0, 0, 0);
}

CustomHeaderAttribute::CustomHeaderAttribute(std::string title, std::string colorText, std::string backgroundText)
    : CustomHeaderAttribute(std::move(title), 1, std::move(colorText), std::move(backgroundText)) {}

// Members are initialised in the order of their declaration, so both strings must stay declared
// before the colours parsed from them. A height below 1 is raised to 1.
CustomHeaderAttribute::CustomHeaderAttribute(std::string title, float heightIncrease, std::string colorText,
                                             std::string backgroundText)
    : header(std::move(title)), colorString(std::move(colorText)), colorBackgroundString(std::move(backgroundText)),
      color(Color::Parse(colorString).value_or(Color::Clear())),
      colorBackground(Color::Parse(colorBackgroundString).value_or(Color::Clear())),
      textHeightIncrease(std::max(heightIncrease, 1.0f)) {}

} // namespace CustomAttributes
