#include "engine/system/url.h"

#include "engine/system/log.h"

#include <SDL.h>
#include <cctype>

namespace engine::Url {
namespace {

// Without a scheme the desktop's opener would take the text for an option or a local file.
bool HasScheme(std::string_view link) {
    const std::size_t colon = link.find(':');
    return colon != link.npos && std::isalpha(static_cast<unsigned char>(link.front())) && link.find('/') > colon;
}

} // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'))
            escaped += static_cast<char>(c);
        else
            escaped += c == ' ' ? "+" : fmt::format("%{:02X}", c);
    }
    return escaped;
}

void Open(const std::string& link) {
    if (!HasScheme(link))
        Log::Warning("Not a link: \"{}\"", link);
    else if (SDL_OpenURL(link.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", link, SDL_GetError());
}

} // namespace engine::Url
