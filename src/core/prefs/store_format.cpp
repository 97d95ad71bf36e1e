/*
 * Writes the table as one text and reads it back. Writing escapes keys and values and joins them
 * with the separators; reading splits on the same separators first, unescapes the parts, and has
 * `IValue::Parse` build the value. A damaged entry ends in the log inside `ReadEntry`, so the loop
 * goes on to the next.
 */
#include "core/prefs/store_format.h"

namespace Ostrel {
namespace {

// The spaces belong to the separators. A value "a ; b" is written "a \; b", where the backslash
// parts the space from the mark, so it cannot be split there.
constexpr std::string_view betweenEntries = " ; ";
constexpr std::string_view betweenParts = " : ";

bool NeedsEscape(char c) {
    return c == '\\' || c == PARAMETERS_SEPERATOR || c == KEY_VALUE_SEPERATOR;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (NeedsEscape(c))
            out += '\\';
        out += c;
    }
}

// A backslash before any other character, or at the end, stands for itself: "a\;b" gives "a;b",
// but "a\b" stays as it is.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && NeedsEscape(text[i + 1]))
            ++i;
        plain += text[i];
    }
    return plain;
}

void ReadEntry(Table& table, const std::string& piece) {
    const std::vector<std::string> parts = Split(piece, betweenParts);
    if (parts.size() < 3)
        return Log::Warning("PlayerPrefs::Deserialize() parámetro inválido con menos de 3 elementos: '{}'", piece);

    const std::string key = Unescape(parts[0]), value = Unescape(parts[1]), type = parts[2];
    try {
        // The first entry of a key stands. A duplicate joins the conversion errors in the handler
        // below.
        if (!table.try_emplace(key, IValue::Parse(type, value)).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    } catch (const std::invalid_argument& error) {
        return Log::Error("PlayerPrefs::Deserialize() error al convertir key='{}', value='{}', type='{}'.\n"
                          "Raw: '{}'\nExcepción: {}",
                          key, value, type, piece, error.what());
    }
    // The entry is already stored by now; the parts after the third are ignored.
    if (parts.size() > 3)
        Log::Warning("PlayerPrefs::Deserialize() parameterContent tiene más de 3 elementos: {}", parts.size());
}

} // namespace

std::string Serialize(const Table& table) {
    std::string text;
    for (const auto& [key, value] : table) {
        text += text.empty() ? "" : betweenEntries;
        AppendEscaped(text, key);
        text += betweenParts;
        AppendEscaped(text, value->ToString());
        text += betweenParts;
        text += NameOf(value->Type());
    }
    return text;
}

Table Deserialize(std::string_view text) {
    if (text.ends_with('\n'))
        text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
    Table table;
    // Empty pieces are passed over without a log line, so empty text gives an empty table.
    for (const std::string& piece : Split(text, betweenEntries))
        if (!piece.empty())
            ReadEntry(table, piece);
    return table;
}

} // namespace Ostrel
