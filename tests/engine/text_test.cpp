/*
 * Lays out texts at a range of pixel widths and checks rules that must hold at each of them,
 * rather than fixed line breaks. Widths are measured with the same font and style as the layouts,
 * so the tests do not depend on exact glyph sizes. Layouts without rules serve as the comparison:
 * they show that the fault in question does occur when nothing prevents it.
 */
#include "engine/probe.h"
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <ranges>

// How a text is broken into lines and set: a phrase kept whole, no word left alone, figures that hold still.

namespace {

using engine::TextLayout;
using engine::TextRules;

/// The text of each line.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    // A line may consist of several spans, so they are joined before the words are looked at.
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::string text;
        for (const TextLayout::Span& span : line.spans)
            text += span.text;
        lines.push_back(text);
    }
    return lines;
}

bool HoldsOneWord(const std::string& line) {
    return !line.empty() && line.find(' ') == std::string::npos;
}

/// A line of a paragraph of several lines that holds a single word.
bool LeavesAWordAlone(const TextLayout& layout) {
    // A text that fits on one line does not count, even if it is a single word.
    const std::vector<std::string> lines = LinesOf(layout);
    return lines.size() > 1 && std::ranges::any_of(lines, HoldsOneWord);
}

class TextLayouts : public EngineTest {
protected:
    static constexpr Font::Style style{24, false};

    static int Width(std::string_view text) { return Font::Default()->Width(text, style); }
    static TextLayout Lay(std::string_view text, int width, TextRules rules = {}) {
        return {text, *Font::Default(), style, width, std::move(rules)};
    }
};

// Texts of the game's dialogs.
const std::vector<std::string> dialogTexts{"Are you having fun with Double Drop?",
                                           "Glad you like it! Would you rate it on the store?",
                                           "Sorry to hear that. Tell us what to make better?",
                                           "Would you rate Double Drop?",
                                           "Rate Double Drop and get a free gift!",
                                           "Do you enjoy Double Drop? Tell us!",
                                           "Your gift is on its way! Would you rate us on the store too?",
                                           "You already have your gift. Would you rate us on the store?",
                                           "Enjoy your gift! Would you rate us too?"};

TEST_F(TextLayouts, KeepAPhraseThatMustNotBreakOnOneLineAtEveryWidth) {
    const TextRules rules{.unbroken = {"Double Drop"}};
    int splitWithout = 0;
    for (const std::string& text : dialogTexts) {
        if (text.find("Double Drop") == std::string::npos)
            continue;
        // Starts at the phrase with its question mark, the narrowest line that can hold them
        // together, and ends where the text fits on one line.
        for (int width = Width("Double Drop?"); width <= Width(text); width += 2) {
            // The phrase is split if a line ends with its first word or starts with its second.
            const auto splits = [](const TextLayout& layout) {
                return std::ranges::any_of(LinesOf(layout), [](const std::string& line) {
                    return line.ends_with("Double") || line.starts_with("Drop");
                });
            };
            // Counts the splits of the plain layout; if there were none, the checks below would
            // prove nothing.
            splitWithout += splits(Lay(text, width)) ? 1 : 0;
            const TextLayout layout = Lay(text, width, rules);
            EXPECT_FALSE(splits(layout)) << '"' << text << "\" at " << width << " pixels";
            EXPECT_FALSE(layout.HasBrokenWord());
            EXPECT_LE(layout.Pixels().x, width);
        }
    }
    EXPECT_GT(splitWithout, 0) << "Some of these widths split the name when nothing keeps it whole.";

    // Where the phrase is wider than a line, it is a word too wide to fit, which a text shrinks rather than split.
    EXPECT_TRUE(Lay("Would you rate Double Drop?", Width("Double Drop") - 1, rules).HasBrokenWord());
}

TEST_F(TextLayouts, LeaveNoWordAloneOnALineWhereNarrowerLinesAvoidIt) {
    TextRules rules;
    rules.noLoneWords = true;
    std::vector<std::string> texts = dialogTexts;
    // Each paragraph is broken on its own.
    texts.push_back("Sorry to hear that.\nTell us what to make better, and we will do our best?");
    int mended = 0;
    for (const std::string& text : texts) {
        // Line breaks are turned into spaces first, or the words on both sides of one would be
        // measured as a single word. Starting just above the longest word keeps words from being
        // broken.
        const int longestWord = std::ranges::max(Split(Replace(text, "\n", " "), " ") | std::views::transform(Width));
        for (int width = longestWord + 1; width <= Width(text); width += 2) {
            const TextLayout greedy = Lay(text, width);
            const TextLayout layout = Lay(text, width, rules);
            const std::string where = fmt::format("\"{}\" at {} pixels", text, width);
            // Stops the test on a mismatch, as the search below relies on both layouts having
            // equally many lines.
            ASSERT_EQ(layout.Lines().size(), greedy.Lines().size()) << where << ": it never costs a line.";
            EXPECT_LE(layout.Pixels().x, width) << where;
            // Joined with spaces, the lines must give the text back: no word is lost, doubled or
            // moved.
            EXPECT_EQ(fmt::format("{}", fmt::join(LinesOf(layout), " ")), Replace(text, "\n", " ")) << where;
            if (!LeavesAWordAlone(layout)) {
                mended += LeavesAWordAlone(greedy) ? 1 : 0;
                continue;
            }
            // Then no narrower width gives as many lines without a word alone.
            for (int narrower = width - 1; narrower > longestWord; --narrower) {
                // Tries the narrower widths one by one with the plain layout. If one of them gave
                // as many lines and no lone word, the rule should have found it, so each of them
                // must leave a word alone.
                const TextLayout tried = Lay(text, narrower);
                // Narrower lines never need fewer lines, so once the count has grown the search
                // can end.
                if (tried.Lines().size() != greedy.Lines().size())
                    break;
                EXPECT_TRUE(LeavesAWordAlone(tried)) << where << " could have been broken at " << narrower;
            }
        }
    }
    EXPECT_GT(mended, 0) << "Some of these widths leave a word alone when nothing stops it.";
}

TEST_F(TextLayouts, SetEachDigitInACellOfOneWidthSoThatACountdownHoldsStill) {
    TextRules rules;
    rules.tabularFigures = true;
    // Wide enough that nothing wraps, so the width in pixels is that of the whole text.
    constexpr int roomy = 1000;
    ASSERT_NE(Lay("Next spin in 23:59:34", roomy).Pixels().x, Lay("Next spin in 23:59:41", roomy).Pixels().x)
        << "Without cells these figures differ in width.";

    const TextLayout first = Lay("Next spin in 23:59:34", roomy, rules);
    // Mixes narrow and wide digits, with rows of only 1 and only 0 as the extremes; all must be as
    // wide as the first text.
    for (const std::string_view value : {"23:59:41", "23:59:44", "11:11:11", "00:00:00", "09:08:07", "19:47:26"}) {
        const TextLayout layout = Lay(fmt::format("Next spin in {}", value), roomy, rules);
        EXPECT_EQ(layout.Pixels().x, first.Pixels().x) << value;
        EXPECT_THAT(layout.Lines(), SizeIs(1)) << value;
    }

    // The digits that stay are drawn on the same pixels: here all but the seconds.
    const Bitmap before = first.Paint(Color::White(), 0.5f);
    const Bitmap after = Lay("Next spin in 23:59:41", roomy, rules).Paint(Color::White(), 0.5f);
    // The width of the unchanged part, set by the same rules, is the x at which the seconds begin.
    // Pixels left of it must be equal in both pictures.
    const int seconds = Lay("Next spin in 23:59:", roomy, rules).Pixels().x;
    int differing = 0;
    for (int y = 0; y < before.Pixels().y; ++y)
        for (int x = 0; x < before.Pixels().x; ++x)
            if (before.At(x, y) != after.At(x, y)) {
                ++differing;
                EXPECT_GE(x, seconds) << "at " << x << ", " << y;
            }
    // 34 and 41 must differ somewhere, or the comparison would also pass on two blank pictures.
    EXPECT_GT(differing, 0);
}

} // namespace
