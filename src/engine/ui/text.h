#pragma once

#include "engine/render/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Wrapped text that never leaves its rectangle. It is laid out again only when something about it has changed.
/// The app's name never breaks across lines, and a text that shrinks to fit leaves no word alone on a line where
/// narrower lines avoid it.
class Text final : public Graphic {
public:
    enum class Overflow { Shrink, KeepLastLines };

    /// May hold `<b>` and `<color=...>` tags.
    std::string text;
    /// Empty is the default font.
    Ref<Font> font;
    float fontSize = 24;
    bool bold = false;
    /// Where the text sits in its rectangle, from bottom left (0, 0) to top right (1, 1).
    Vec2 alignment{0.5f};
    Overflow overflow = Overflow::Shrink;
    /// Digits in cells of one width, for a number that changes in place, as a countdown.
    bool tabularFigures = false;

    /// The room that the text needs at its full size, in canvas units; without a width, no line is wrapped.
    Vec2 PreferredSize(std::optional<float> width = {});

    /// Lays out a text in the default font, of this size and weight, as the first drawing of one in a rectangle of this
    /// size would, on the main thread, so that the faces and glyphs that it needs are ready by then.
    static void Prepare(std::string_view text, float fontSize, bool bold, Vec2 box, float pixelsPerUnit);

    void Draw(Painter& painter, const Placement& at) override;

private:
    /// What a layout depends on, besides the text.
    struct Look {
        Font* font = nullptr;
        int pixelSize = 0;
        bool bold = false;
        Size box{0};
        Color color;
        float alignment = 0;
        bool tabularFigures = false;

        bool operator==(const Look&) const = default;
    };

    template <class T> struct Cached {
        bool IsFor(const std::string& someText, const Look& someLook) const {
            return look == someLook && text == someText;
        }

        std::string text;
        Look look;
        T value{};
    };

    /// Of any text in this font, size and weight; a text's own look adds its colour, alignment and figures.
    static Look LookFor(Font& font, float fontSize, bool bold, Vec2 box, float pixelsPerUnit);
    Look LookIn(Vec2 box, float pixelsPerUnit);
    static TextLayout Fit(std::string_view text, Overflow overflow, const Look& look);
    static TextRules RulesFor(Overflow overflow, const Look& look);

    Cached<Raster> _picture;
    Cached<Size> _unwrappedSize;
    Cached<Size> _wrappedSize;
};

} // namespace engine
