#pragma once

#include <string>
#include <string_view>

namespace engine::Url {

/// Percent-encodes UTF-8 text for a query or a form; a blank becomes "+".
std::string Escape(std::string_view text);

/// Hands the link to the desktop, never through a shell. Text that has no scheme is refused with a warning. The
/// opener's own output is dropped; a link that no program of the desktop opens gets one error, once it has said so.
void Open(const std::string& link);

} // namespace engine::Url
