/*
 * Holds a colour as four floats, in which 1 is a full channel and the default is opaque white.
 * Bytes and packed numbers are scaled down to that range, and multiplying tints one colour by
 * another.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }

    // 0xFFA500 gives 255, 165 and 0. Bits above the lowest 24 are ignored, and the result is
    // opaque.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or an HTML colour name.
    static std::optional<Color> Parse(std::string_view html);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

} // namespace engine
