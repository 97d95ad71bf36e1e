#pragma once

#include "engine/assets/asset_file.h"
#include "engine/render/bitmap.h"

#include <memory>
#include <string_view>

namespace engine {

/// A type family in two weights: "Quicksand" or "DejaVu Sans", which also supplies the glyphs that the other lacks.
class Font final : public FileAsset<Font> {
public:
    struct Style {
        int pixelSize = 16;
        bool bold = false;
    };

    /// Where a character's ink lies from the pen, and how far the pen then moves, in pixels.
    struct Glyph {
        int left = 0;
        int right = 0;
        int advance = 0;
    };

    explicit Font(std::string_view family);
    ~Font() override;

    static Ref<Font> Default() { return Load("Quicksand"); }

    int LineHeight(Style style);
    int Width(std::string_view text, Style style);
    /// `character` is the bytes of one UTF-8 character.
    Glyph Measure(std::string_view character, Style style);

    /// Paints one line with the top left corner of its box at `corner`.
    void Paint(Bitmap& canvas, Size corner, std::string_view text, Style style, Color color);

private:
    class Faces;

    void CloseFaces();

    std::unique_ptr<Faces> _faces;
};

} // namespace engine
