/*
 * Measures, fits and draws a text, keeping each result until the text or its look changes. The
 * look gathers what a layout depends on in whole pixels, and is the key to both the uploaded
 * picture and the measured sizes. Drawing goes from the look through `Fit`, which picks a font
 * size or drops early lines, to a picture that is then placed by the alignment.
 */
#include "engine/ui/text.h"

#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int smallestPixelSize = 5;

/// Spares a long log the layout of lines that have scrolled away.
std::string_view LastParagraphs(std::string_view text, std::size_t count) {
    // Walks back one line break per paragraph: for "a\nb\nc" and a count of 2 it stops at index 1
    // and gives "b\nc". The count must be at least 1, or the cut would start past the end.
    std::size_t begin = text.size();
    for (; count > 0 && begin != text.npos; --count)
        begin = begin == 0 ? text.npos : text.rfind('\n', begin - 1);
    return begin == text.npos ? text : text.substr(begin + 1);
}

} // namespace

Text::Look Text::LookFor(Font& font, float fontSize, bool bold, Vec2 box, float pixelsPerUnit) {
    const Size pixels = glm::clamp(glm::round(box * pixelsPerUnit), 1.0f, static_cast<float>(Screen::longestSide));
    const int pixelSize = std::max(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1);
    return {.font = &font,
            .pixelSize = pixelSize,
            .bold = bold,
            .box = pixels,
            .color = Color::White(),
            .alignment = 0,
            .tabularFigures = false};
}

Text::Look Text::LookIn(Vec2 box, float pixelsPerUnit) {
    if (!font)
        font = Font::Default();
    Look look = LookFor(*font, fontSize, bold, box, pixelsPerUnit);
    // Alpha stays out of the look, so a fade does not lay the text out again; `Draw` applies the
    // tint's alpha to the finished picture.
    look.color = color.WithAlpha(1);
    look.alignment = alignment.x;
    look.tabularFigures = tabularFigures;
    return look;
}

TextRules Text::RulesFor(Overflow overflow, const Look& look) {
    // A log that keeps its last lines is read line by line, as it was written.
    return {.unbroken = {Application::Facts().productName},
            .tabularFigures = look.tabularFigures,
            .noLoneWords = overflow == Overflow::Shrink};
}

Vec2 Text::PreferredSize(std::optional<float> width) {
    const Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
    const float pixelsPerUnit = canvas ? canvas->scaler.PixelsPerUnit() : 1;
    const Look look = LookIn({width.value_or(Screen::longestSide / pixelsPerUnit), 0}, pixelsPerUnit);
    // Two caches let a caller ask for the unwrapped width and then the wrapped height, as
    // `SizeFitter` does, without one answer evicting the other.
    Cached<Size>& size = width ? _wrappedSize : _unwrappedSize;
    if (!size.IsFor(text, look))
        size = {
            text, look,
            TextLayout(text, *look.font, {look.pixelSize, look.bold}, look.box.x, RulesFor(overflow, look)).Pixels()};
    return Vec2(size.value) / pixelsPerUnit;
}

TextLayout Text::Fit(std::string_view text, Overflow overflow, const Look& look) {
    Font::Style style{look.pixelSize, look.bold};
    while (overflow == Overflow::Shrink && style.pixelSize > smallestPixelSize) {
        TextLayout layout(text, *look.font, style, look.box.x, RulesFor(overflow, look));
        if (layout.Pixels().y <= look.box.y && !layout.HasBrokenWord())
            return layout;
        // Whole-number division takes off at least one pixel each time, as in 24, 22, 20, 18, so
        // the loop ends. From 6 it reaches 5, the smallest size tried.
        style.pixelSize = style.pixelSize * 93 / 100;
    }
    const auto lineCount =
        static_cast<std::size_t>(std::max(look.box.y / std::max(look.font->LineHeight(style), 1), 1));
    // Each paragraph gives at least one line, so the last `lineCount` paragraphs are enough to
    // hold the last `lineCount` lines. This also catches a shrinking text that is still too tall
    // at the smallest size.
    TextLayout layout(LastParagraphs(text, lineCount), *look.font, style, look.box.x, RulesFor(overflow, look));
    layout.KeepLastLines(lineCount);
    return layout;
}

void Text::Prepare(std::string_view text, float fontSize, bool bold, Vec2 box, float pixelsPerUnit) {
    // The layout itself is dropped; only what the font gained from making it is wanted.
    if (!text.empty())
        Fit(text, Overflow::Shrink, LookFor(*Font::Default(), fontSize, bold, box, pixelsPerUnit));
}

void Text::Draw(Painter& painter, const Placement& at) {
    if (text.empty())
        return;
    const Look look = LookIn(at.bounds.Extent(), at.pixelsPerUnit);
    if (!_picture.IsFor(text, look))
        _picture = {text, look, painter.Upload(Fit(text, overflow, look).Paint(look.color, look.alignment))};

    const Vec2 extent = Vec2(_picture.value.size) / at.pixelsPerUnit;
    // Shares out the spare room: bounds 200 wide and a picture 120 wide leave 80, so an alignment
    // of 0.5 starts it 40 in.
    const Vec2 corner = at.bounds.Min() + (at.bounds.Extent() - extent) * alignment;
    // The colour is in the picture already, since tags may override it.
    painter.Draw(_picture.value, at.pose, {corner.x, corner.y, extent.x, extent.y},
                 Color::White().WithAlpha(at.tint.a));
}

} // namespace engine
