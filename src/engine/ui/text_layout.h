#pragma once

#include "engine/render/font.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Marked-up text broken into lines, in pixels. It knows `<b>` and `<color=...>`; any other tag is plain text.
class TextLayout {
public:
    struct Span {
        std::string text;
        bool bold = false;
        /// None is the text's own colour.
        std::optional<Color> color;
    };

    struct Line {
        std::vector<Span> spans;
        int width = 0;
    };

    TextLayout(std::string_view markup, Font& font, Font::Style style, int maxWidth);

    Size Pixels() const;
    /// A word was wider than a whole line.
    bool HasBrokenWord() const { return _hasBrokenWord; }
    void KeepLastLines(std::size_t count);

    /// `alignment` is 0 for flush left, 0.5 for centred and 1 for flush right.
    Bitmap Paint(Color color, float alignment) const;

    /// The text without its tags.
    static std::string Plain(std::string_view markup);

private:
    void Append(std::string_view word, const Span& look);
    void AppendInPieces(std::string_view word, const Span& look);
    void BreakLine();
    Line Extended(std::string_view text, const Span& look) const;
    int Measure(const Span& span) const;

    Font& _font;
    Font::Style _style;
    int _maxWidth;
    int _lineHeight;
    std::vector<Line> _lines{1};
    std::string _pendingBlanks;
    bool _hasBrokenWord = false;
};

} // namespace engine
