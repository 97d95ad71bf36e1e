#pragma once

#include "engine/assets/asset_file.h"
#include "engine/render/texture.h"

#include <atomic>
#include <cstdint>
#include <memory>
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

    Bitmap Rasterise(Size pixels) const { return Draw(pixels, 0); }
    const Raster& RasterFor(Painter& painter, Vec2 pixels);
    /// How many pictures of it have been rasterised, on any thread.
    int Rasterisations() const { return _rasterisations; }

    /// Starts rasterising the picture at this size on the worker pool, so that the frame which first shows it there
    /// finds it done: the engine puts it on the renderer at the end of the frame in which the pool has finished it. A
    /// frame that needs it sooner takes it over or waits for it, so it is never rasterised twice.
    void Prepare(Vec2 pixels);
    /// Whether the picture is rasterised at this size, or being rasterised.
    bool IsPrepared(Vec2 pixels) const;
    /// Puts what the pool has rasterised on the renderer.
    static void UploadPrepared(Painter& painter);

private:
    struct CachedRaster {
        Raster raster;
        std::uint64_t lastFrame = 0;
    };
    struct Preparation;

    static Size RasterSize(Vec2 pixels);
    Bitmap Draw(Size pixels, int bands) const;
    CachedRaster& Cache(Painter& painter, const Bitmap& bitmap);
    /// Frees what the screen no longer shows, and gives up the preparations.
    void Unload();
    void DropUnusedRasters();

    std::string _svg;
    Vec2 _size{0};
    float _border = 0;
    std::vector<CachedRaster> _rasters;
    mutable std::atomic<int> _rasterisations = 0;
    /// Shared with the pool, until their pictures are taken.
    std::vector<std::shared_ptr<Preparation>> _preparations;
};

} // namespace engine
