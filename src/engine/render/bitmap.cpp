#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <fmt/core.h>
#include <future>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t alphaBits = 0xFF000000;
/// A picture as large as a screen takes tens of milliseconds to draw on one core: it is drawn in bands on several.
constexpr int pixelsWorthBands = 256 * 256, rowsPerBand = 64;

std::uint32_t Pack(Color color) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

} // namespace

// Those of a drawing as the loader makes it, and as a bitmap keeps it.
Bitmap::HeldLayouts::HeldLayouts()
    : _drawn(SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888)), _kept(SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)) {}

Bitmap::Bitmap(Size size, Color fill) : _surface(NewSurface(size)) {
    if (fill != Color::Clear())
        std::ranges::fill(Data(), Pack(fill));
}

Bitmap::Bitmap(Sdl<SDL_Surface> surface) : _surface(std::move(surface)) {
    if (_surface->format->format != SDL_PIXELFORMAT_ARGB8888 || _surface->pitch != _surface->w * 4)
        _surface = Checked(SDL_ConvertSurfaceFormat(_surface.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert a picture");
}

Bitmap Bitmap::FromSvg(std::string_view svg, Size size, Vec2 naturalSize, int bands) {
    // The library may not know how many cores there are, and then answers none.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (bands <= 0)
        bands = size.x * size.y < pixelsWorthBands ? 1 : std::min(size.y / rowsPerBand, cores);
    bands = std::min(bands, size.y);
    if (bands <= 1)
        return DrawSvg(svg, size, naturalSize, 0, size.y);

    // Each row's cover is found from the outlines that cross it alone, so the bands meet without a seam.
    const HeldLayouts layouts;
    Bitmap whole(size);
    std::vector<std::future<Bitmap>> drawn;
    for (int band = 0; band < bands; ++band) {
        const int top = size.y * band / bands, bottom = size.y * (band + 1) / bands;
        drawn.push_back(std::async(std::launch::async, DrawSvg, svg, size, naturalSize, top, bottom - top));
    }
    std::uint32_t* row = whole.Data().data();
    for (std::future<Bitmap>& band : drawn) {
        const Bitmap rows = band.get();
        row = std::ranges::copy(rows.Data(), row).out;
    }
    return whole;
}

Bitmap Bitmap::DrawSvg(std::string_view svg, Size size, Vec2 naturalSize, int top, int rows) {
    // The loader only scales evenly and rounds the size up, so the drawing goes into a frame of the exact size.
    const Vec2 scale = Vec2(size) / naturalSize;
    const std::string_view drawing = svg.substr(svg.find('>', svg.find("<svg")) + 1);
    const std::string framed =
        fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate(0 {}) scale({} {})">{}</g></svg>)svg",
                    size.x, rows, -top, scale.x, scale.y, drawing.substr(0, drawing.rfind("</svg>")));
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(framed.data(), static_cast<int>(framed.size())));
    return Bitmap(Checked(IMG_LoadSVG_RW(source.get()), "draw an SVG"));
}

Size Bitmap::Pixels() const {
    return {_surface->w, _surface->h};
}

std::span<std::uint32_t> Bitmap::Data() const {
    return {static_cast<std::uint32_t*>(_surface->pixels), static_cast<std::size_t>(_surface->w * _surface->h)};
}

Color Bitmap::At(int x, int y) const {
    const std::uint32_t pixel = Data()[static_cast<std::size_t>(y * _surface->w + x)];
    return Color::Hex(pixel).WithAlpha(static_cast<float>(pixel >> 24) / 255);
}

bool Bitmap::IsOpaque() const {
    // Seams between the shapes of a drawing may fall a hair short of full cover.
    return std::ranges::all_of(Data(), [](std::uint32_t pixel) { return pixel >> 24 >= 0xF8; });
}

Bitmap Bitmap::WithRim() const {
    const Size size = Pixels();
    Bitmap framed(size + 2);
    const std::uint32_t* source = Data().data();
    std::uint32_t* row = framed.Data().data();
    // The rim repeats the edge's colour, or filtering would darken the edge.
    for (int y = -1; y <= size.y; ++y, row += size.x + 2) {
        std::copy_n(source + std::clamp(y, 0, size.y - 1) * size.x, size.x, row + 1);
        row[0] = row[1] & ~alphaBits;
        row[size.x + 1] = row[size.x] & ~alphaBits;
        if (y < 0 || y == size.y)
            std::for_each_n(row, size.x + 2, [](std::uint32_t& pixel) { pixel &= ~alphaBits; });
    }
    return framed;
}

void Bitmap::Stamp(const Bitmap& shape, Size corner, Color color) {
    const Size from = glm::max(corner, 0), to = glm::min(corner + shape.Pixels(), Pixels());
    const std::uint32_t paint = Pack(color);
    for (int y = from.y; y < to.y; ++y) {
        const std::uint32_t* source = shape.Data().data() + (y - corner.y) * shape.Pixels().x;
        std::uint32_t* row = Data().data() + y * _surface->w;
        for (int x = from.x; x < to.x; ++x) {
            const std::uint32_t cover = (source[x - corner.x] >> 24) * (paint >> 24) / 255;
            if (cover >= row[x] >> 24)
                row[x] = cover << 24 | (paint & ~alphaBits);
        }
    }
}

void Bitmap::Unpremultiply() {
    for (std::uint32_t& pixel : Data()) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255)
            continue;
        const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 255 / alpha, 255u) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface.get(), file.c_str()) != 0)
        ThrowSdlError("save " + file.string());
}

} // namespace engine
