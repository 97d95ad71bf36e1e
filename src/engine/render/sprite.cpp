#include "engine/render/sprite.h"

#include "engine/base/text.h"
#include "engine/render/painter.h"
#include "engine/system/files.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"

#include <algorithm>
#include <fmt/core.h>

namespace engine {
namespace {

// Enough for a sprite that one screen shows at several sizes; a size that keeps changing cannot pile up.
constexpr std::size_t mostRasters = 8;

float NumberAttribute(std::string_view element, std::string_view name) {
    const std::string opening = fmt::format("{}=\"", name);
    for (std::size_t at = element.find(opening); at != element.npos; at = element.find(opening, at + 1)) {
        const std::string_view value = element.substr(at + opening.size());
        if (Trim(element.substr(at - 1, 1)).empty())
            return ParseNumber<float>(value.substr(0, value.find('"'))).value_or(0);
    }
    return 0;
}

} // namespace

Sprite::Sprite(std::string_view spriteName) {
    const auto file = AssetPath("sprites", spriteName, "svg");
    _svg = Files::Read(file);

    const std::size_t begin = _svg.find("<svg"), end = _svg.find('>', begin);
    if (end != _svg.npos) {
        const std::string_view root = std::string_view(_svg).substr(begin, end - begin);
        _size = {NumberAttribute(root, "width"), NumberAttribute(root, "height")};
        _border = NumberAttribute(root, "data-border");
    }
    if (!(_size.x > 0 && _size.y > 0 && std::isfinite(_size.x + _size.y)) || !Trim(_svg).ends_with("</svg>"))
        throw DataError(fmt::format("{}: not a whole SVG with a width and a height", file.string()));

    Resources::Unloading().Add(Bind(this, &Sprite::DropUnusedRasters));
}

const Raster& Sprite::RasterFor(Painter& painter, Vec2 pixels) {
    const Size size = glm::clamp(glm::round(pixels), 1.0f, static_cast<float>(Screen::longestSide));
    auto cached = std::ranges::find(_rasters, size, [](const CachedRaster& entry) { return entry.raster.size; });
    if (cached == _rasters.end()) {
        if (_rasters.size() >= mostRasters)
            DropUnusedRasters();
        cached = _rasters.insert(_rasters.end(), {painter.Upload(Rasterise(size))});
    }
    cached->lastFrame = Time::Frame();
    return cached->raster;
}

void Sprite::DropUnusedRasters() {
    std::erase_if(_rasters, [](const CachedRaster& entry) { return entry.lastFrame + 1 < Time::Frame(); });
}

} // namespace engine
