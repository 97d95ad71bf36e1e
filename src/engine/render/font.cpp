/*
 * Measures and paints single lines of text, using a second family for characters that the chosen
 * one lacks. Text is cut into runs that share a face; Width adds up the runs and Paint stamps them
 * side by side, so both split a line alike. Faces open on first use at each size and are kept
 * until resources are unloaded, after which the next call opens them again.
 */
#include "engine/render/font.h"

#include "engine/base/text.h"
#include "engine/system/files.h"

#include <SDL_ttf.h>
#include <array>
#include <fmt/core.h>
#include <map>
#include <utility>

namespace engine {
namespace {

struct Family {
    std::string_view name;
    const char* regular;
    const char* bold;
};

// The paths are found when the project is configured. The last family is the fallback.
constexpr std::array families{Family{"Quicksand", FONT_MAIN, FONT_MAIN_BOLD},
                              Family{"DejaVu Sans", FONT_FALLBACK, FONT_FALLBACK_BOLD}};

const Family& FindFamily(std::string_view name) {
    for (const Family& family : families)
        if (family.name == name)
            return family;
    throw DataError(fmt::format("unknown font \"{}\"", name));
}

char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character.front());
    // The lead byte of a longer character keeps the bits below its length marker, and each later
    // byte adds six. For E2 82 AC the mask is 0xFF >> 4 = 0x0F, so the code grows from 0x2 to 0x82
    // to 0x20AC.
    char32_t code = character.size() == 1 ? lead : lead & 0xFFu >> (character.size() + 1);
    for (const char byte : character.substr(1))
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    return code;
}

} // namespace

/// The family's files, opened at each size in use.
class Font::Faces {
public:
    explicit Faces(const Family& family) : _family(family) {
        for (const char* file : {family.regular, family.bold})
            if (!Files::Exists(file))
                throw DataError(fmt::format("the font {} is missing", file));
        // This comes last because a constructor that throws runs no destructor: TTF_Quit then
        // answers only a start that succeeded.
        if (TTF_Init() != 0)
            ThrowSdlError("start the font library");
    }

    ~Faces() {
        // The faces must close before the library stops, and the map itself would be destroyed
        // only after this body.
        Close();
        TTF_Quit();
    }

    void Close() { _open.clear(); }
    TTF_Font* Main(Style style) { return Open(_family, style); }

    /// The face that draws the character: the family's own, or the fallback's.
    TTF_Font* FaceFor(char32_t code, Style style) {
        TTF_Font* const main = Main(style);
        // ASCII is taken from the main face without a lookup. The fallback is not asked whether it
        // has the glyph.
        return code < 0x80 || TTF_GlyphIsProvided32(main, code) ? main : Open(families.back(), style);
    }

    /// Cuts the text where the face that has its glyphs changes.
    void ForEachRun(std::string_view text, Style style, auto&& visit) {
        TTF_Font* face = Main(style);
        std::string run;
        while (!text.empty()) {
            const std::string_view character = FirstCharacter(text);
            TTF_Font* const needed = FaceFor(CodePoint(character), style);
            // The run is still empty when the very first character needs the fallback, and then
            // there is nothing to hand over.
            if (needed != face && !run.empty())
                visit(face, std::exchange(run, {}).c_str());
            face = needed;
            run += character;
            text.remove_prefix(character.size());
        }
        if (!run.empty())
            visit(face, run.c_str());
    }

private:
    TTF_Font* Open(const Family& family, Style style) {
        const char* file = style.bold ? family.bold : family.regular;
        // The key compares the path's pointer, not its text, which works because the paths come
        // from the constant table of families.
        auto& face = _open[{file, style.pixelSize}];
        if (!face) {
            face.reset(TTF_OpenFont(file, style.pixelSize));
            if (!face)
                Application::Fail(fmt::format("cannot read the font {}: {}", file, TTF_GetError()));
            TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        }
        return face.get();
    }

    // Refers to an entry of the constant table, which outlives every font.
    const Family& _family;
    std::map<std::pair<const char*, int>, Handle<TTF_Font, TTF_CloseFont>> _open;
};

Font::Font(std::string_view family) : _faces(std::make_unique<Faces>(FindFamily(family))) {
    Resources::Unloading().Add(Bind(this, &Font::CloseFaces));
}

Font::~Font() = default;

void Font::CloseFaces() {
    _faces->Close();
}

int Font::LineHeight(Style style) {
    return TTF_FontHeight(_faces->Main(style));
}

int Font::Width(std::string_view text, Style style) {
    int total = 0;
    _faces->ForEachRun(text, style, [&](TTF_Font* face, const char* run) {
        int width = 0;
        TTF_SizeUTF8(face, run, &width, nullptr);
        total += width;
    });
    return total;
}

Font::Glyph Font::Measure(std::string_view character, Style style) {
    const char32_t code = CodePoint(character);
    Glyph glyph;
    int top = 0, bottom = 0;
    // If the face gives no metrics, the character counts as having no ink but still moves the pen
    // by its measured width.
    if (TTF_GlyphMetrics32(_faces->FaceFor(code, style), code, &glyph.left, &glyph.right, &bottom, &top,
                           &glyph.advance) != 0)
        return {0, 0, Width(character, style)};
    return glyph;
}

void Font::Paint(Bitmap& canvas, Size corner, std::string_view text, Style style, Color color) {
    // Runs share the main face's baseline. If its ascent is 15 and the fallback's is 17, a
    // fallback run is stamped 2 pixels above the corner, so the letters still line up.
    const int baseline = corner.y + TTF_FontAscent(_faces->Main(style));
    _faces->ForEachRun(text, style, [&](TTF_Font* face, const char* run) {
        // A run of nothing but zero-width characters has no picture.
        if (Sdl<SDL_Surface> surface{TTF_RenderUTF8_Blended(face, run, {255, 255, 255, 255})}) {
            // The text is rendered in white because Stamp uses only its alpha as cover and brings
            // the colour itself.
            const Bitmap glyphs(std::move(surface));
            canvas.Stamp(glyphs, {corner.x, baseline - TTF_FontAscent(face)}, color);
            corner.x += glyphs.Pixels().x;
        }
    });
}

} // namespace engine
