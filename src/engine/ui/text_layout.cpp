#include "engine/ui/text_layout.h"

#include "engine/base/text.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Span = TextLayout::Span;

/// Gives the look that follows the tag, or none when it is not one of ours.
std::optional<Span> LookAfter(std::string_view tag, const Span& look) {
    constexpr std::string_view colorTag = "<color=";
    if (tag == "<b>" || tag == "</b>")
        return Span{"", tag == "<b>", look.color};
    if (tag == "</color>")
        return Span{"", look.bold, std::nullopt};
    if (tag.starts_with(colorTag))
        if (const auto color = Color::Parse(Trim(tag.substr(colorTag.size()), "\">")))
            return Span{"", look.bold, color};
    return {};
}

std::vector<Span> ParseMarkup(std::string_view markup) {
    std::vector<Span> spans(1);
    while (!markup.empty()) {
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

} // namespace

TextLayout::TextLayout(std::string_view markup, Font& font, Font::Style style, int maxWidth)
    : _font(font), _style(style), _maxWidth(maxWidth), _lineHeight(font.LineHeight(style)) {
    for (const Span& span : ParseMarkup(markup)) {
        for (std::string_view rest = span.text; !rest.empty();) {
            const std::string_view piece = rest.substr(0, std::max<std::size_t>(rest.find_first_of(" \n"), 1));
            if (piece == "\n")
                BreakLine();
            else if (piece == " ")
                _pendingBlanks += ' ';
            else
                Append(piece, span);
            rest.remove_prefix(piece.size());
        }
    }
}

std::string TextLayout::Plain(std::string_view markup) {
    std::string plain;
    for (const Span& span : ParseMarkup(markup))
        plain += span.text;
    return plain;
}

int TextLayout::Measure(const Span& span) const {
    return _font.Width(span.text, {_style.pixelSize, _style.bold || span.bold});
}

TextLayout::Line TextLayout::Extended(std::string_view text, const Span& look) const {
    Line line = _lines.back();
    if (line.spans.empty() || line.spans.back().bold != look.bold || line.spans.back().color != look.color)
        line.spans.push_back({"", look.bold, look.color});
    line.spans.back().text += _pendingBlanks + std::string(text);
    line.width = 0;
    for (const Span& span : line.spans)
        line.width += Measure(span);
    return line;
}

void TextLayout::BreakLine() {
    _lines.emplace_back();
    _pendingBlanks.clear();
}

void TextLayout::Append(std::string_view word, const Span& look) {
    Line line = Extended(word, look);
    if (line.width > _maxWidth && !_lines.back().spans.empty()) {
        BreakLine();
        line = Extended(word, look);
    }
    if (line.width > _maxWidth && FirstCharacter(word) != word)
        return AppendInPieces(word, look);
    _lines.back() = std::move(line);
    _pendingBlanks.clear();
}

void TextLayout::AppendInPieces(std::string_view word, const Span& look) {
    _hasBrokenWord = true;
    for (; !word.empty(); word.remove_prefix(FirstCharacter(word).size()))
        Append(FirstCharacter(word), look);
}

Size TextLayout::Pixels() const {
    return {std::ranges::max_element(_lines, {}, &Line::width)->width, _lineHeight * static_cast<int>(_lines.size())};
}

void TextLayout::KeepLastLines(std::size_t count) {
    if (count > 0 && _lines.size() > count)
        _lines.erase(_lines.begin(), _lines.end() - static_cast<std::ptrdiff_t>(count));
}

Bitmap TextLayout::Paint(Color color, float alignment) const {
    const Size size = glm::max(Pixels(), 1);
    Bitmap canvas(size, color.WithAlpha(0));
    int top = 0;
    for (const Line& line : _lines) {
        int left = static_cast<int>(static_cast<float>(size.x - line.width) * alignment);
        for (const Span& span : line.spans) {
            _font.Paint(canvas, {left, top}, span.text, {_style.pixelSize, _style.bold || span.bold},
                        span.color.value_or(color));
            left += Measure(span);
        }
        top += _lineHeight;
    }
    return canvas;
}

} // namespace engine
