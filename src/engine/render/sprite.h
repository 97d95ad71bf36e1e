#pragma once

#include "engine/assets/asset_file.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An SVG drawing from `assets/sprites/`, such as "icons/home". It is rasterised once for each size it is shown at.
/// Its root element gives `width` and `height`, which its view box must equal, and for nine slices a `data-border`.
class Sprite final : public FileAsset<Sprite> {
public:
    explicit Sprite(std::string_view spriteName);

    Vec2 NaturalSize() const { return _size; }
    float Border() const { return _border; }

    Bitmap Rasterise(Size pixels) const { return Bitmap::FromSvg(_svg, pixels, _size); }
    const Raster& RasterFor(Painter& painter, Vec2 pixels);

private:
    struct CachedRaster {
        Raster raster;
        std::uint64_t lastFrame = 0;
    };

    void DropUnusedRasters();

    std::string _svg;
    Vec2 _size{0};
    float _border = 0;
    std::vector<CachedRaster> _rasters;
};

} // namespace engine
