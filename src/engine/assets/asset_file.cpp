/*
 * Turns an asset's name into the path of its file.
 */
#include "engine/assets/asset_file.h"

#include <fmt/core.h>

namespace engine {

std::filesystem::path AssetPath(std::string_view folder, std::string_view name, std::string_view extension) {
    // Appending a path that starts with a slash would replace the folder before it. Two dots are
    // refused anywhere, even in "a..b".
    if (name.starts_with('/') || name.find("..") != name.npos || name.find('\0') != name.npos)
        throw DataError(fmt::format("\"{}\" is not the name of an asset", name));
    return Application::Facts().assetFolder / folder / fmt::format("{}.{}", name, extension);
}

} // namespace engine
