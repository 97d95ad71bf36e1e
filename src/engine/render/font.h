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

    explicit Font(std::string_view family);
    ~Font() override;

    static Ref<Font> Default() { return Load("Quicksand"); }

    int LineHeight(Style style);
    int Width(std::string_view text, Style style);

    /// Paints one line with the top left corner of its box at `corner`.
    void Paint(Bitmap& canvas, Size corner, std::string_view text, Style style, Color color);

private:
    class Faces;

    void CloseFaces();

    std::unique_ptr<Faces> _faces;
};

} // namespace engine
