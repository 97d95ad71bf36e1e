#pragma once

#include "engine/base/color.h"
#include "engine/render/sdl.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

/// Pixels in memory: 32-bit ARGB with straight alpha, rows from the top.
class Bitmap {
public:
    explicit Bitmap(Size size, Color fill = Color::Clear());
    explicit Bitmap(Sdl<SDL_Surface> surface);

    /// The library keeps one shared description of each pixel layout, made for the first picture that needs it and
    /// freed with the last. While one of these lives, the layouts that drawings use outlast them, so that pictures may
    /// be drawn on several threads at once: no thread makes or frees one as another reads it.
    class HeldLayouts {
    public:
        HeldLayouts();

    private:
        Sdl<SDL_PixelFormat> _drawn, _kept;
    };

    /// Draws an SVG at exactly this size, stretching it if need be: a large one in horizontal bands, each on a thread
    /// of its own, as many as are worth it unless `bands` says. Another thread may draw at the same time only while
    /// layouts are held.
    static Bitmap FromSvg(std::string_view svg, Size size, Vec2 naturalSize, int bands = 0);

    Size Pixels() const;
    std::span<std::uint32_t> Data() const;
    Color At(int x, int y) const;
    bool IsOpaque() const;
    SDL_Surface& Surface() const { return *_surface; }

    /// The same picture inside a clear rim one pixel wide, so that its edges stay smooth when it is turned.
    Bitmap WithRim() const;

    /// Lays another picture over this one with its top left corner at `corner`, painted in one colour.
    void Stamp(const Bitmap& shape, Size corner, Color color);

    void Unpremultiply();
    void SavePng(const std::filesystem::path& file) const;

private:
    /// The rows from `top` of the drawing at that size.
    static Bitmap DrawSvg(std::string_view svg, Size size, Vec2 naturalSize, int top, int rows);

    Sdl<SDL_Surface> _surface;
};

} // namespace engine
