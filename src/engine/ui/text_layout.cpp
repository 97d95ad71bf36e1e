/*
 * Turns marked-up text into wrapped lines of styled spans and paints them into a bitmap. The
 * constructor does the layout: it parses the tags, splits the spans into paragraphs, wraps each
 * one greedily and gathers the lines. `Wrap` cuts a paragraph into words, `Append` puts each on
 * the current or a new line, and `AppendInPieces` breaks a word too wide for a line of its own.
 * Sizes, trimming and painting then work from the stored lines. Wrapping and painting share
 * `Measure`, so the spans are painted as wide as they were counted.
 */
#include "engine/ui/text_layout.h"

#include "engine/base/text.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace engine {
namespace {

using Span = TextLayout::Span;
using Line = TextLayout::Line;

constexpr std::string_view blanks = " \n";

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Gives the look that follows the tag, or none when it is not one of ours.
std::optional<Span> LookAfter(std::string_view tag, const Span& look) {
    constexpr std::string_view colorTag = "<color=";
    if (tag == "<b>" || tag == "</b>")
        return Span{"", tag == "<b>", look.color};
    // No colour means the one that `Paint` is given. Tags do not nest: one closing tag ends the
    // colour however many were opened.
    if (tag == "</color>")
        return Span{"", look.bold, std::nullopt};
    // Trimming lets the value stand with or without quotes. A colour that does not parse falls
    // through, so the tag shows as ordinary text.
    if (tag.starts_with(colorTag))
        if (const auto color = Color::Parse(Trim(tag.substr(colorTag.size()), "\">")))
            return Span{"", look.bold, color};
    return {};
}

std::vector<Span> ParseMarkup(std::string_view markup) {
    // Starts with one empty span, so there is a last look to build on even before the first tag.
    std::vector<Span> spans(1);
    while (!markup.empty()) {
        // Without a closing bracket, `find` gives `npos`, and adding 1 wraps it to 0. The tag is
        // then empty and the "<" is kept as text, as in "a < b".
        const std::string_view tag = markup.front() == '<' ? markup.substr(0, markup.find('>') + 1) : "";
        if (const auto look = LookAfter(tag, spans.back())) {
            spans.push_back(*look);
            markup.remove_prefix(tag.size());
            continue;
        }
        if (markup.front() != '\r' && markup.front() != '\0')
            spans.back().text += markup.front();
        markup.remove_prefix(1);
    }
    return spans;
}

/// The spans of each paragraph, which a line break ends.
std::vector<std::vector<Span>> Paragraphs(std::vector<Span> spans) {
    std::vector<std::vector<Span>> paragraphs(1);
    for (Span& span : spans) {
        std::string_view rest = span.text;
        for (std::size_t end = rest.find('\n'); end != rest.npos; end = rest.find('\n')) {
            paragraphs.back().push_back({std::string(rest.substr(0, end)), span.bold, span.color});
            paragraphs.emplace_back();
            rest.remove_prefix(end + 1);
        }
        // Added even when empty, so "a\n\nb" gives three paragraphs and the blank line keeps its
        // height.
        paragraphs.back().push_back({std::string(rest), span.bold, span.color});
    }
    return paragraphs;
}

int Widest(const std::vector<Line>& lines) {
    // Needs at least one line, as the end of an empty list would be dereferenced. Each paragraph
    // brings one, and `KeepLastLines` never removes them all.
    return std::ranges::max_element(lines, {}, &Line::width)->width;
}

bool LeavesAWordAlone(const std::vector<Line>& lines) {
    // A paragraph of one line is exempt, since a single word there has no other line to join.
    return lines.size() > 1 && std::ranges::any_of(lines, [](const Line& line) { return line.words == 1; });
}

/// Calls `visit(run, isDigits)` for each run of digits and each run of other characters, in order.
void ForEachFigureRun(std::string_view text, auto&& visit) {
    // "12:30" is visited as "12", ":" and "30".
    while (!text.empty()) {
        const bool digits = IsDigit(text.front());
        const auto end = std::ranges::find_if(text, [digits](char c) { return IsDigit(c) != digits; });
        const auto length = static_cast<std::size_t>(end - text.begin());
        visit(text.substr(0, length), digits);
        text.remove_prefix(length);
    }
}

} // namespace

TextLayout::TextLayout(std::string_view markup, Font& font, Font::Style style, int maxWidth, TextRules rules)
    : _font(font), _style(style), _rules(std::move(rules)), _lineHeight(font.LineHeight(style)) {
    // An empty phrase holds nothing together, and `WordAt` relies on a length of at least 1 when
    // it subtracts one from it.
    std::erase_if(_rules.unbroken, [](const std::string& phrase) { return phrase.empty(); });
    if (_rules.tabularFigures)
        for (const bool bold : {false, true}) {
            // The widest digit's ink, with the least room that the font leaves beside a digit's ink.
            int ink = 0, room = std::numeric_limits<int>::max();
            for (char digit = '0'; digit <= '9'; ++digit) {
                const Font::Glyph glyph = font.Measure({&digit, 1}, {style.pixelSize, style.bold || bold});
                ink = std::max(ink, glyph.right - glyph.left);
                room = std::min(room, glyph.advance - (glyph.right - glyph.left));
            }
            // If the widest ink is 11 and the least room 2, the cell is 13. Negative room, from
            // ink wider than its advance, counts as 0 so that the cell still holds the ink.
            _cells[bold ? 1 : 0] = ink + std::max(room, 0);
        }

    for (const std::vector<Span>& paragraph : Paragraphs(ParseMarkup(markup))) {
        Wrapping wrapping = Wrap(paragraph, maxWidth);
        // Each narrower try moves a word off the widest line; it ends when that costs a line.
        if (_rules.noLoneWords && !wrapping.hasBrokenWord && LeavesAWordAlone(wrapping.lines))
            for (int width = Widest(wrapping.lines) - 1; width > 0;) {
                Wrapping narrower = Wrap(paragraph, width);
                // Here the narrower try costs a line or breaks a word, so the wrapping at the full
                // width stands.
                if (narrower.hasBrokenWord || narrower.lines.size() != wrapping.lines.size())
                    break;
                if (!LeavesAWordAlone(narrower.lines)) {
                    wrapping = std::move(narrower);
                    break;
                }
                width = Widest(narrower.lines) - 1;
            }
        // One broken word in any paragraph marks the whole layout, which makes `Text::Fit` try a
        // smaller size.
        _hasBrokenWord = _hasBrokenWord || wrapping.hasBrokenWord;
        std::ranges::move(wrapping.lines, std::back_inserter(_lines));
    }
}

std::string TextLayout::Plain(std::string_view markup) {
    std::string plain;
    for (const Span& span : ParseMarkup(markup))
        plain += span.text;
    return plain;
}

std::string_view TextLayout::WordAt(std::string_view text) const {
    // With the phrase "Blue Moon", the text "Blue Moons rise" first ends at 4. The phrase starts
    // at 0 and reaches 9, past that end, so the word grows to the next blank and becomes "Blue
    // Moons".
    std::size_t end = std::min(text.find_first_of(blanks), text.size());
    // A phrase that begins in the word, or begins it, takes the word on to the first blank after the phrase.
    for (bool grown = true; grown;) {
        // Goes round again after any growth, because the longer word may now hold the start of a
        // phrase that was checked earlier.
        grown = false;
        for (const std::string& phrase : _rules.unbroken) {
            // Only a phrase that starts before the word's end can cut it.
            const std::string_view reach = text.substr(0, end + phrase.size() - 1);
            for (std::size_t at = reach.find(phrase); at != reach.npos; at = reach.find(phrase, at + 1))
                if (at + phrase.size() > end) {
                    end = std::min(text.find_first_of(blanks, at + phrase.size()), text.size());
                    grown = true;
                    break;
                }
        }
    }
    return text.substr(0, end);
}

TextLayout::Wrapping TextLayout::Wrap(const std::vector<Span>& paragraph, int width) const {
    Wrapping wrapping;
    for (const Span& span : paragraph)
        for (std::string_view rest = span.text; !rest.empty();) {
            // Blanks are taken one at a time and only held back. They join the line when another
            // word follows on it, so blanks at a line's end take no width.
            const std::string_view piece = rest.front() == ' ' ? rest.substr(0, 1) : WordAt(rest);
            if (piece == " ")
                wrapping.pendingBlanks += ' ';
            else
                Append(wrapping, piece, span, width);
            rest.remove_prefix(piece.size());
        }
    return wrapping;
}

int TextLayout::Measure(const Span& span) const {
    if (!_rules.tabularFigures)
        return _font.Width(span.text, StyleOf(span));
    int width = 0;
    ForEachFigureRun(span.text, [&](std::string_view run, bool digits) {
        width += digits ? Cell(span) * static_cast<int>(run.size()) : _font.Width(run, StyleOf(span));
    });
    return width;
}

Line TextLayout::Extended(const Wrapping& wrapping, std::string_view text, const Span& look) const {
    // Works on a copy, so that `Append` can measure the result and discard it if it is too wide.
    Line line = wrapping.lines.back();
    if (line.spans.empty() || line.spans.back().bold != look.bold || line.spans.back().color != look.color)
        line.spans.push_back({"", look.bold, look.color});
    line.spans.back().text += wrapping.pendingBlanks + std::string(text);
    line.width = 0;
    // Measures the joined spans afresh, since the width of text set together need not be the sum
    // of its pieces.
    for (const Span& span : line.spans)
        line.width += Measure(span);
    // Blanks inside an unbroken phrase count too, so a two-word phrase on its own line is not a
    // lone word.
    line.words += 1 + static_cast<int>(std::ranges::count(text, ' '));
    return line;
}

void TextLayout::Append(Wrapping& wrapping, std::string_view word, const Span& look, int width) const {
    Line line = Extended(wrapping, word, look);
    // A line that is still empty is kept, as moving on would only leave a blank line above the
    // word. At width 50, a word of 30 after 40 moves down and sheds the blanks before it.
    if (line.width > width && !wrapping.lines.back().spans.empty()) {
        wrapping.lines.emplace_back();
        wrapping.pendingBlanks.clear();
        line = Extended(wrapping, word, look);
    }
    // A single character is placed even when it is too wide. Otherwise this method and
    // `AppendInPieces` would call each other without end.
    if (line.width > width && FirstCharacter(word) != word)
        return AppendInPieces(wrapping, word, look, width);
    wrapping.lines.back() = std::move(line);
    wrapping.pendingBlanks.clear();
}

void TextLayout::AppendInPieces(Wrapping& wrapping, std::string_view word, const Span& look, int width) const {
    // From here the word counts are no longer reliable, as each character adds one; the flag keeps
    // the constructor from searching for lone words in them.
    wrapping.hasBrokenWord = true;
    for (; !word.empty(); word.remove_prefix(FirstCharacter(word).size()))
        Append(wrapping, FirstCharacter(word), look, width);
}

Size TextLayout::Pixels() const {
    return {Widest(_lines), _lineHeight * static_cast<int>(_lines.size())};
}

void TextLayout::KeepLastLines(std::size_t count) {
    // A count of 0 leaves all lines in place, so the layout never becomes empty.
    if (count > 0 && _lines.size() > count)
        _lines.erase(_lines.begin(), _lines.end() - static_cast<std::ptrdiff_t>(count));
}

void TextLayout::PaintSpan(Bitmap& canvas, Size corner, const Span& span, Color color) const {
    const Font::Style style = StyleOf(span);
    if (!_rules.tabularFigures)
        return _font.Paint(canvas, corner, span.text, style, color);
    ForEachFigureRun(span.text, [&](std::string_view run, bool digits) {
        if (!digits) {
            _font.Paint(canvas, corner, run, style, color);
            // `corner` is this method's own copy and serves as the pen, moving past each run.
            corner.x += _font.Width(run, style);
            return;
        }
        // Each digit's ink in the middle of its cell. A picture starts at the ink when the ink reaches back
        // past the pen.
        for (const char& digit : run) {
            const Font::Glyph glyph = _font.Measure({&digit, 1}, style);
            // For a cell of 13, ink 5 wide and a left edge of 2, the picture goes 4 - 2 = 2 in and
            // the ink covers 4 to 9, with 4 pixels on either side. With a left edge of -1 nothing
            // is subtracted.
            const int left = corner.x + (Cell(span) - (glyph.right - glyph.left)) / 2 - std::max(glyph.left, 0);
            _font.Paint(canvas, {left, corner.y}, {&digit, 1}, style, color);
            corner.x += Cell(span);
        }
    });
}

Bitmap TextLayout::Paint(Color color, float alignment) const {
    // At least one pixel each way, so that a layout without any visible text still gives a bitmap.
    const Size size = glm::max(Pixels(), 1);
    Bitmap canvas(size, color.WithAlpha(0));
    int top = 0;
    for (const Line& line : _lines) {
        // Aligns each line within the widest one: a line of 80 in a picture of 120 starts at 20
        // for an alignment of 0.5.
        int left = static_cast<int>(static_cast<float>(size.x - line.width) * alignment);
        for (const Span& span : line.spans) {
            PaintSpan(canvas, {left, top}, span, span.color.value_or(color));
            left += Measure(span);
        }
        top += _lineHeight;
    }
    return canvas;
}

} // namespace engine
