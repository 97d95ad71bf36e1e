/*
 * Draws an image as a plain fill, nine slices, a fan of triangles or a whole raster; a raw image
 * hands its texture straight to the painter. Rasters are requested in pixels at the canvas's
 * scale, and pixel sizes are divided by that scale to return to canvas units. The fan serves
 * partial fills and masks, where the mask lends its shape and fill but the masked image supplies
 * the pixels.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

#include <algorithm>
#include <array>

namespace engine {

void Image::Draw(Painter& painter, const Placement& at) {
    if (!sprite)
        return painter.Fill(at.pose, at.bounds, at.tint);

    if (const float border = sprite->Border(); border > 0) {
        const Raster& raster = sprite->RasterFor(painter, sprite->NaturalSize() * at.pixelsPerUnit);
        // Leaves at least one pixel between opposite borders: a shorter side of 9 or 10 pixels
        // allows borders of 4 at most.
        const int middle = (std::min(raster.size.x, raster.size.y) - 1) / 2;
        const int sourceBorder = std::min(static_cast<int>(std::lround(border * at.pixelsPerUnit)), middle);
        return painter.DrawSliced(raster, at.pose, at.bounds, static_cast<float>(sourceBorder) / at.pixelsPerUnit,
                                  sourceBorder, at.tint);
    }

    const Vec2 fit = at.bounds.Extent() / sprite->NaturalSize();
    const Vec2 extent = preserveAspect ? sprite->NaturalSize() * std::min(fit.x, fit.y) : at.bounds.Extent();
    const Raster& raster = sprite->RasterFor(painter, extent * at.pixelsPerUnit);
    if (mask || fillAmount < 1)
        DrawSlice(painter, at, raster);
    else
        painter.Draw(raster, at.pose, Rect::Around(at.bounds.Centre(), Vec2(raster.size) / at.pixelsPerUnit), at.tint);
}

void Image::DrawSlice(Painter& painter, const Placement& at, const Raster& raster) const {
    constexpr float stepsInFullTurn = 96;
    const Image& shape = mask ? *mask : *this;
    const Pose pose = mask ? mask->Owner().WorldPose() : at.pose;
    const Rect disc = shape.Owner().GetRect()->Bounds();
    const float fill = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    // A quarter fill takes 24 steps and 26 vertices; a full one takes 96 and 98, which is the
    // array's size. Zero steps must return here, as the angle below is divided by them.
    const auto steps = static_cast<std::size_t>(std::ceil(fill * stepsInFullTurn));
    if (steps == 0)
        return;

    const auto vertexAt = [&](Vec2 direction) {
        const Vec2 position = pose.Apply(disc.Centre() + direction * disc.Extent() / 2.0f);
        // The position follows the mask's pose, but the texture coordinate is taken in this
        // image's own, running from 0 to 1 across its bounds.
        return Painter::Vertex{position, (at.pose.Undo(position) - at.bounds.Min()) / at.bounds.Extent()};
    };
    std::array<Painter::Vertex, static_cast<std::size_t>(stepsInFullTurn) + 2> fan;
    fan[0] = vertexAt(Vec2(0));
    for (std::size_t step = 0; step <= steps; ++step)
        fan[step + 1] = vertexAt(Rotated({0, 1}, -360 * fill * static_cast<float>(step) / static_cast<float>(steps)));
    painter.DrawFan(raster, std::span(fan).first(steps + 2), at.tint);
}

void RawImage::Draw(Painter& painter, const Placement& at) {
    if (texture)
        texture->Draw(painter, at.pose, at.bounds, at.tint);
}

} // namespace engine
