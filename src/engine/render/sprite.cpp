#include "engine/render/sprite.h"

#include "engine/async/background.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/render/painter.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <fmt/core.h>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Enough for a sprite that one screen shows at several sizes; a size that keeps changing cannot pile up.
constexpr std::size_t mostRasters = 8;

/// The sprites whose preparations the pool has yet to hand over.
RunLocal<std::vector<Ref<Sprite>>> preparing;
/// Held from the first preparation to the end of the run, since the pool then rasterises beside the main thread.
RunLocal<std::optional<Bitmap::HeldLayouts>> heldLayouts;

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

    Resources::Unloading().Add(Bind(this, &Sprite::Unload));
}

/// A picture that the pool rasterises, or that a frame has taken over before the pool began it.
struct Sprite::Preparation {
    explicit Preparation(Size pixels) : size(pixels) {}

    /// For whoever is to rasterise it: false once another has.
    bool Claim() {
        const std::scoped_lock lock(_mutex);
        return !std::exchange(_claimed, true);
    }

    void Finish(std::optional<Bitmap> bitmap, std::exception_ptr failure) {
        {
            const std::scoped_lock lock(_mutex);
            _bitmap = std::move(bitmap);
            _failure = std::move(failure);
            _finished = true;
        }
        _done.notify_all();
    }

    bool IsFinished() const {
        const std::scoped_lock lock(_mutex);
        return _finished;
    }

    bool Failed() const {
        const std::scoped_lock lock(_mutex);
        return _failure != nullptr;
    }

    /// Waits until it is done, and throws what rasterising it threw.
    Bitmap Take() {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _finished; });
        if (_failure)
            std::rethrow_exception(_failure);
        return std::move(*_bitmap);
    }

    const Size size;

private:
    mutable std::mutex _mutex;
    std::condition_variable _done;
    bool _claimed = false, _finished = false;
    std::optional<Bitmap> _bitmap;
    std::exception_ptr _failure;
};

Bitmap Sprite::Draw(Size pixels, int bands) const {
    ++_rasterisations;
    return Bitmap::FromSvg(_svg, pixels, _size, bands);
}

Size Sprite::RasterSize(Vec2 pixels) {
    return glm::clamp(glm::round(pixels), 1.0f, static_cast<float>(Screen::longestSide));
}

const Raster& Sprite::RasterFor(Painter& painter, Vec2 pixels) {
    const Size size = RasterSize(pixels);
    auto cached = std::ranges::find(_rasters, size, [](const CachedRaster& entry) { return entry.raster.size; });
    if (cached != _rasters.end()) {
        cached->lastFrame = Time::Frame();
        return cached->raster;
    }
    const auto prepared = std::ranges::find(_preparations, size, &Preparation::size);
    if (prepared == _preparations.end())
        return Cache(painter, Rasterise(size)).raster;

    const std::shared_ptr<Preparation> preparation = *prepared;
    _preparations.erase(prepared);
    // A picture that the pool has not begun is rasterised here, and one that it has is waited for.
    return Cache(painter, preparation->Claim() ? Rasterise(size) : preparation->Take()).raster;
}

Sprite::CachedRaster& Sprite::Cache(Painter& painter, const Bitmap& bitmap) {
    if (_rasters.size() >= mostRasters)
        DropUnusedRasters();
    CachedRaster& cached = _rasters.emplace_back(painter.Upload(bitmap));
    cached.lastFrame = Time::Frame();
    return cached;
}

void Sprite::Prepare(Vec2 pixels) {
    const Size size = RasterSize(pixels);
    if (IsPrepared(size))
        return;
    if (!*heldLayouts)
        heldLayouts->emplace();
    const auto preparation = std::make_shared<Preparation>(size);
    _preparations.push_back(preparation);
    if (std::ranges::find(*preparing, Ref<Sprite>(this)) == preparing->end())
        preparing->emplace_back(this);
    // In one band: the pool's threads already share the work between them. The engine stops the pool before any
    // sprite goes.
    Background::Run([this, preparation] {
        if (!preparation->Claim())
            return;
        try {
            preparation->Finish(Draw(preparation->size, 1), nullptr);
        } catch (...) {
            preparation->Finish(std::nullopt, std::current_exception());
        }
    });
}

bool Sprite::IsPrepared(Vec2 pixels) const {
    const Size size = RasterSize(pixels);
    return std::ranges::any_of(_rasters, [&](const CachedRaster& entry) { return entry.raster.size == size; }) ||
           std::ranges::any_of(_preparations, [&](const auto& preparation) { return preparation->size == size; });
}

void Sprite::UploadPrepared(Painter& painter) {
    // About a screen's worth of pixels a frame, so that no frame of the wait runs long for them.
    const Size screen = Screen::Pixels();
    std::int64_t room = static_cast<std::int64_t>(screen.x) * screen.y;
    std::erase_if(*preparing, [&](const Ref<Sprite>& sprite) {
        if (!sprite)
            return true;
        std::erase_if(sprite->_preparations, [&](const std::shared_ptr<Preparation>& preparation) {
            if (room <= 0 || !preparation->IsFinished())
                return false;
            room -= static_cast<std::int64_t>(preparation->size.x) * preparation->size.y;
            // One that failed is rasterised again where it is shown, and fails there as it would have.
            if (!preparation->Failed())
                Guarded([&] { painter.WarmUp(sprite->Cache(painter, preparation->Take()).raster); });
            return true;
        });
        return sprite->_preparations.empty();
    });
}

void Sprite::Unload() {
    DropUnusedRasters();
    // Those that the pool has not begun are left undone; the screen that wanted them has changed.
    for (const std::shared_ptr<Preparation>& preparation : _preparations)
        preparation->Claim();
    _preparations.clear();
}

void Sprite::DropUnusedRasters() {
    std::erase_if(_rasters, [](const CachedRaster& entry) { return entry.lastFrame + 1 < Time::Frame(); });
}

} // namespace engine
