#include "engine/render/texture.h"

#include "engine/render/painter.h"

namespace engine {

void PixelTexture::Draw(Painter& painter, const Pose& pose, const Rect& bounds, Color tint) {
    if (!_raster.texture)
        _raster = painter.Upload(_pixels, Painter::Filter::Point);
    painter.Draw(_raster, pose, bounds, tint);
}

std::string_view ToString(TextureFormat format) {
    return format == TextureFormat::B5G5R5A1 ? "B5G5R5A1" : "R8G8B8A8";
}

void RenderTexture::Draw(Painter& painter, const Pose& pose, const Rect& bounds, Color tint) {
    painter.Draw(*this, pose, bounds, tint);
}

} // namespace engine
