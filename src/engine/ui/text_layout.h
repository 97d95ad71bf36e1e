#pragma once

#include "engine/render/font.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the lines keep to besides the width.
struct TextRules {
    /// Phrases whose words always share a line, such as a name; what clings to one, as a question mark, too.
    std::vector<std::string> unbroken;
    /// Every digit takes a cell of one width, so that a number that changes keeps its other digits in place.
    bool tabularFigures = false;
    /// A paragraph that leaves a word alone on a line is broken into as many narrower lines instead, where some
    /// narrower width gives them all company.
    bool noLoneWords = false;
};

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
        /// A phrase kept whole counts each of its words.
        int words = 0;
    };

    TextLayout(std::string_view markup, Font& font, Font::Style style, int maxWidth, TextRules rules = {});

    Size Pixels() const;
    const std::vector<Line>& Lines() const { return _lines; }
    /// A word was wider than a whole line.
    bool HasBrokenWord() const { return _hasBrokenWord; }
    void KeepLastLines(std::size_t count);

    /// `alignment` is 0 for flush left, 0.5 for centred and 1 for flush right.
    Bitmap Paint(Color color, float alignment) const;

    /// The text without its tags.
    static std::string Plain(std::string_view markup);

private:
    /// The lines of one paragraph, at one width.
    struct Wrapping {
        std::vector<Line> lines{1};
        std::string pendingBlanks;
        bool hasBrokenWord = false;
    };

    Wrapping Wrap(const std::vector<Span>& paragraph, int width) const;
    void Append(Wrapping& wrapping, std::string_view word, const Span& look, int width) const;
    void AppendInPieces(Wrapping& wrapping, std::string_view word, const Span& look, int width) const;
    Line Extended(const Wrapping& wrapping, std::string_view text, const Span& look) const;
    /// The word that begins `text`, with any phrase that it starts or cuts.
    std::string_view WordAt(std::string_view text) const;

    Font::Style StyleOf(const Span& span) const { return {_style.pixelSize, _style.bold || span.bold}; }
    int Measure(const Span& span) const;
    void PaintSpan(Bitmap& canvas, Size corner, const Span& span, Color color) const;
    /// The width of a digit's cell, plain and bold.
    int Cell(const Span& span) const { return _cells[StyleOf(span).bold ? 1 : 0]; }

    Font& _font;
    Font::Style _style;
    TextRules _rules;
    int _lineHeight;
    std::array<int, 2> _cells{};
    std::vector<Line> _lines;
    bool _hasBrokenWord = false;
};

} // namespace engine
