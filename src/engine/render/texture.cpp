/*
 * Draws textures through the painter and queues render targets for later. Preparing only records a
 * descriptor, as no painter is at hand; claiming passes the queue on.
 */
#include "engine/render/texture.h"

#include "engine/base/run_local.h"
#include "engine/render/painter.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

/// The kinds of render texture to claim at the end of the frame.
RunLocal<std::vector<RenderTexture::Descriptor>> preparedTargets;

} // namespace

void PixelTexture::Draw(Painter& painter, const Pose& pose, const Rect& bounds, Color tint) {
    // Uploaded at the first drawing, and the raster is then reused.
    if (!_raster.texture)
        _raster = painter.Upload(_pixels, Painter::Filter::Point);
    painter.Draw(_raster, pose, bounds, tint);
}

std::string_view ToString(TextureFormat format) {
    return format == TextureFormat::B5G5R5A1 ? "B5G5R5A1" : "R8G8B8A8";
}

void RenderTexture::Prepare(Descriptor descriptor) {
    preparedTargets->push_back(descriptor);
}

void RenderTexture::ClaimPrepared(Painter& painter) {
    // The exchange empties the queue first, so no descriptor is passed on again at the next claim.
    for (const Descriptor& descriptor : std::exchange(*preparedTargets, {}))
        painter.PrepareTarget(descriptor);
}

void RenderTexture::Draw(Painter& painter, const Pose& pose, const Rect& bounds, Color tint) {
    painter.Draw(*this, pose, bounds, tint);
}

} // namespace engine
