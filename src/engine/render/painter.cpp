/*
 * Draws pictures, fills and render textures through SDL, turning poses whose y grows upward into
 * SDL's downward rows. SetTarget comes first, since it gives a target its texture and reads the
 * size on which each flip of y depends. Most drawing ends in Copy, and what is drawn widens the
 * target's drawn area, which later limits how much of that texture is copied or corrected. A
 * target's colours end up multiplied by alpha; where the renderer cannot blend such colours,
 * FinishTarget divides the alpha out again before the texture is shown.
 */
#include "engine/render/painter.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

void SetTint(SDL_Texture& texture, Color tint) {
    SDL_SetTextureColorMod(&texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(&texture, Byte(tint.a));
}

void SetTint(const Raster& raster, Color tint) {
    SetTint(*raster.texture, tint);
    // Full cover can overwrite what lies below, so blending is skipped. The mode stays with the
    // texture, hence it is set again for each draw.
    SDL_SetTextureBlendMode(raster.texture.get(),
                            raster.isOpaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

/// From a rectangle whose y grows upward in a picture of that height.
SDL_Rect ToPixels(const Rect& rect, int height) {
    // Edges are rounded rather than sizes, so rectangles that share an edge still meet. In a
    // picture 100 high, y from 10.4 to 20.6 becomes 10 to 21: 11 rows, starting at row 79.
    const Size min = glm::round(rect.Min()), max = glm::round(rect.Max());
    return {min.x, height - max.y, max.x - min.x, max.y - min.y};
}

// Blending onto a clear texture leaves its colours multiplied by their alpha.
SDL_BlendMode PremultipliedBlend() {
    // The source's colour is added whole. White at half alpha is stored as 0.5 and gives 0.5 over
    // black, where ordinary blending would multiply it again, to 0.25.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The mode is read back from the texture because the renderer may have refused the custom one when
// the texture was made.
bool BlendsPremultiplied(SDL_Texture& texture) {
    SDL_BlendMode mode{};
    SDL_GetTextureBlendMode(&texture, &mode);
    return mode == PremultipliedBlend();
}

SDL_Renderer* NewRenderer(SDL_Window& window) {
    // SDL reads this hint as it creates the renderer, so it must be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* accelerated = SDL_CreateRenderer(
        &window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    return accelerated ? accelerated : SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

Painter::Painter(SDL_Window& window) : _renderer(Checked(NewRenderer(window), "draw in the window")) {}

// The renderer draws on this surface and must not outlive it: the surface is declared first, so it
// is freed last. Its presence also tells WarmUp that there is no window.
Painter::Painter()
    : _placeholderScreen(NewSurface(Size(1))),
      _renderer(Checked(SDL_CreateSoftwareRenderer(_placeholderScreen.get()), "draw in software")) {}

Raster Painter::Upload(const Bitmap& bitmap, Filter filter) {
    Raster raster{.texture = nullptr, .size = bitmap.Pixels(), .isOpaque = bitmap.IsOpaque()};
    // Only smooth filtering of a picture with clear parts needs the rim. The raster's size leaves
    // it out, so drawing has to add it back.
    raster.rim = raster.isOpaque || filter == Filter::Point ? 0 : 1;
    SDL_Texture* texture = raster.rim ? SDL_CreateTextureFromSurface(_renderer.get(), &bitmap.WithRim().Surface())
                                      : SDL_CreateTextureFromSurface(_renderer.get(), &bitmap.Surface());
    raster.texture = Checked(texture, "make a texture");
    SDL_SetTextureScaleMode(texture, filter == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return raster;
}

Sdl<SDL_Texture> Painter::NewTargetTexture(const RenderTexture::Descriptor& descriptor) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer.get(), &info);
    // A renderer without the packed format gets 32-bit pixels instead, while the descriptor goes
    // on naming the format asked for.
    const bool isPacked =
        descriptor.format == TextureFormat::B5G5R5A1 &&
        std::count(info.texture_formats, info.texture_formats + info.num_texture_formats, SDL_PIXELFORMAT_BGRA5551) > 0;
    auto texture =
        Checked(SDL_CreateTexture(_renderer.get(), isPacked ? SDL_PIXELFORMAT_BGRA5551 : SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_TARGET, descriptor.size.x, descriptor.size.y),
                "make a render texture");
    // A renderer that cannot compose this mode answers with an error; the plain mode then marks
    // the texture as one for FinishTarget to correct.
    if (SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend()) != 0)
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    ++_targetsMade;
    return texture;
}

const Raster& Painter::White() {
    if (!_white.texture)
        _white = Upload(Bitmap(Size(4), Color::White()), Filter::Point);
    return _white;
}

void Painter::PrepareTarget(const RenderTexture::Descriptor& descriptor) {
    // An earlier texture of this format goes even if its size differs. With it gone, SetTarget
    // finds no match and makes a new one for the scratch target.
    std::erase_if(_preparedTargets,
                  [&](const PreparedTarget& prepared) { return prepared.kind.format == descriptor.format; });
    RenderTexture* const target = _target;
    RenderTexture scratch(descriptor);
    SetTarget(&scratch);
    Draw(White(), Pose(), {0, 0, 1, 1}, Color::White());
    // Whoever takes the texture over must find it blank.
    Clear(Color::Clear());
    // The painter has to let go of the scratch target before its texture is moved out and it is
    // destroyed.
    SetTarget(target);
    _preparedTargets.push_back({descriptor, std::move(scratch._texture)});
}

void Painter::WarmUp(const Raster& raster) {
    RenderTexture* const target = _target;
    for (std::size_t i = 0; i < scratchFormats.size(); ++i) {
        if (!_scratch[i])
            _scratch[i] = std::make_unique<RenderTexture>(
                RenderTexture::Descriptor{.size = Size(1), .format = scratchFormats[i]});
        SetTarget(_scratch[i].get());
        Draw(raster, Pose(), {0, 0, 1, 1}, Color::White());
    }
    // Every frame clears the window before it draws.
    if (!_placeholderScreen) {
        SetTarget(nullptr);
        Draw(raster, Pose(), {0, 0, 1, 1}, Color::White());
    }
    SetTarget(target);
}

void Painter::SetTarget(RenderTexture* target) {
    // A target gets its texture when first drawn into. A prepared one fits only if its whole
    // descriptor is equal, and is then handed over, not shared.
    if (target && !target->_texture) {
        const auto prepared = std::ranges::find(_preparedTargets, target->_descriptor, &PreparedTarget::kind);
        if (prepared != _preparedTargets.end()) {
            target->_texture = std::move(prepared->texture);
            _preparedTargets.erase(prepared);
        } else {
            target->_texture = NewTargetTexture(target->_descriptor);
        }
    }
    _target = target;
    SDL_SetRenderTarget(_renderer.get(), target ? target->_texture.get() : nullptr);
    // The size is read only here, so a window's new size is taken up at the next SetTarget.
    SDL_GetRendererOutputSize(_renderer.get(), &_targetSize.x, &_targetSize.y);
}

void Painter::Clear(Color color) {
    SDL_SetRenderDrawColor(_renderer.get(), Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderClear(_renderer.get());
    // Clearing forgets the drawn area. A colour with any alpha then marks the whole target, while
    // a clear one leaves nothing to copy.
    if (_target)
        _target->_drawn.reset();
    if (color.a > 0)
        MarkDrawn(Vec2(0), _targetSize);
}

void Painter::MarkDrawn(Vec2 min, Vec2 max) {
    if (!_target)
        return;
    std::optional<Rect>& drawn = _target->_drawn;
    // The area grows outward to whole pixels, so 10.3 to 20.2 becomes 10 to 21, and is cut to the
    // target. A first shape wholly outside leaves it unset.
    min = glm::max(glm::floor(drawn ? glm::min(min, drawn->Min()) : min), 0.0f);
    max = glm::min(glm::ceil(drawn ? glm::max(max, drawn->Max()) : max), Vec2(_targetSize));
    if (max.x > min.x && max.y > min.y)
        drawn = Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

void Painter::Copy(SDL_Texture& texture, const Rect& source, const Pose& pose, const Rect& bounds, bool mirrored) {
    const Vec2 centre = pose.Apply(bounds.Centre());
    const Vec2 extent = bounds.Extent() * glm::abs(pose.scale);
    // Written as a negation so that a size that is not a number is turned away as well.
    if (!(extent.x > 0 && extent.y > 0 && source.width > 0 && source.height > 0))
        return;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, nullptr, &height);
    const SDL_Rect from = ToPixels(source, height);
    // A mirrored picture under a negative x scale is flipped twice, which cancels out.
    const auto flip = static_cast<SDL_RendererFlip>((mirrored != (pose.scale.x < 0) ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (pose.scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
    if (pose.rotation == 0) {
        // Upright pictures lie on whole pixels: crisp, with no seams between neighbours.
        SDL_Rect to = ToPixels(Rect::Around(centre, extent), _targetSize.y);
        // An unscaled picture keeps its own pixel count, or rounding could stretch it: 5.005 wide
        // around 10 runs from 7.4975 to 12.5025, which rounds to 6 pixels instead of 5.
        if (std::abs(extent.x - source.width) < 0.01f && std::abs(extent.y - source.height) < 0.01f)
            to = {to.x, to.y, from.w, from.h};
        SDL_RenderCopyEx(_renderer.get(), &texture, &from, &to, 0, nullptr, flip);
    } else {
        // A turned picture keeps its fractional place. SDL turns clockwise for positive angles, so
        // the angle is negated below.
        const SDL_FRect to{centre.x - extent.x / 2, static_cast<float>(_targetSize.y) - centre.y - extent.y / 2,
                           extent.x, extent.y};
        SDL_RenderCopyExF(_renderer.get(), &texture, &from, &to, -pose.rotation, nullptr, flip);
    }
    // Half the diagonal covers a turned picture at any angle, and one pixel more allows for
    // rounding and soft edges. A turned 30 by 40 picture reaches 25 + 1 = 26 pixels each way.
    const Vec2 reach = (pose.rotation == 0 ? extent : Vec2(glm::length(extent))) / 2.0f + 1.0f;
    MarkDrawn(centre - reach, centre + reach);
}

void Painter::Fill(const Pose& pose, const Rect& bounds, Color color) {
    // SDL fills only upright rectangles, so a turned one is drawn as the white picture, tinted.
    if (pose.rotation != 0)
        return Draw(White(), pose, bounds, color);
    const Rect area = Rect::Around(pose.Apply(bounds.Centre()), bounds.Extent() * glm::abs(pose.scale));
    const SDL_Rect pixels = ToPixels(area, _targetSize.y);
    if (pixels.w <= 0 || pixels.h <= 0)
        return;
    SDL_SetRenderDrawBlendMode(_renderer.get(), color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer.get(), Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRect(_renderer.get(), &pixels);
    MarkDrawn(area.Min(), area.Max());
}

void Painter::Draw(const Raster& raster, const Pose& pose, const Rect& bounds, Color tint, bool mirrored) {
    // The bounds grow in proportion to the rim, so that the picture itself still fills them. With
    // 10 pixels and a rim of 1, bounds 5 wide become 5 * 12 / 10 = 6.
    const Vec2 whole = raster.size + 2 * raster.rim;
    SetTint(raster, tint);
    Copy(*raster.texture, {0, 0, whole.x, whole.y}, pose,
         Rect::Around(bounds.Centre(), bounds.Extent() * whole / Vec2(raster.size)), mirrored);
}

void Painter::Draw(const RenderTexture& texture, const Pose& pose, const Rect& bounds, Color tint) {
    if (!texture._drawn)
        return;
    const Rect& drawn = *texture._drawn;
    // Local units per texture pixel. For bounds 10 wide and 200 pixels this is 0.05, so a drawn
    // area from 40 to 80 lands centred 3 units from the left edge and 2 wide.
    const Vec2 unit = bounds.Extent() / Vec2(texture.Pixels());
    // Premultiplied colours are added without regard to alpha, so fading must scale them too. With
    // straight alpha, the alpha alone is enough.
    const float fade = BlendsPremultiplied(*texture._texture) ? tint.a : 1;
    SetTint(*texture._texture, tint * Color{fade, fade, fade, 1});
    Copy(*texture._texture, drawn, pose, Rect::Around(bounds.Min() + drawn.Centre() * unit, drawn.Extent() * unit),
         false);
}

void Painter::DrawSliced(const Raster& raster, const Pose& pose, const Rect& bounds, float border, int sourceBorder,
                         Color tint) {
    const auto cuts = [](Vec2 min, Vec2 max, float edge) { return std::array{min, min + edge, max - edge, max}; };
    const auto slice = [](const std::array<Vec2, 4>& cut, std::size_t column, std::size_t row) {
        return Rect{cut[column].x, cut[row].y, cut[column + 1].x - cut[column].x, cut[row + 1].y - cut[row].y};
    };
    // The cuts start inside the rim: 32 pixels with a rim of 1 and a border of 8 are cut at 1, 9,
    // 25 and 33.
    const auto from = cuts(Size(raster.rim), raster.size + raster.rim, static_cast<float>(sourceBorder));
    // Capping the border at half the shorter side keeps corners from overlapping. A border of 8 in
    // bounds 10 high becomes 5, and Copy skips the middle row, which has no height.
    auto to = cuts(bounds.Min(), bounds.Max(), std::min({border, bounds.width / 2, bounds.height / 2}));

    // Neighbours must agree on the pixel at which they meet.
    const bool isUpright = pose.rotation == 0;
    // The cuts become whole pixels of the target here, which is why the slices are then copied
    // with an identity pose.
    if (isUpright)
        for (Vec2& cut : to)
            cut = glm::round(pose.Apply(cut));
    SetTint(raster, tint);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            Copy(*raster.texture, slice(from, column, row), isUpright ? Pose() : pose, slice(to, column, row), false);
}

void Painter::DrawFan(const Raster& raster, std::span<const Vertex> vertices, Color tint) {
    const Vec2 whole = raster.size + 2 * raster.rim;
    const auto convert = [&](const Vertex& vertex) {
        // The rim is stepped over: with 10 pixels and a rim of 1, u from 0 to 1 maps to 1/12 to
        // 11/12.
        const Vec2 uv =
            (glm::clamp(vertex.uv, 0.0f, 1.0f) * Vec2(raster.size) + static_cast<float>(raster.rim)) / whole;
        MarkDrawn(vertex.position - 1.0f, vertex.position + 1.0f);
        return SDL_Vertex{{vertex.position.x, static_cast<float>(_targetSize.y) - vertex.position.y},
                          {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)},
                          {uv.x, 1 - uv.y}};
    };
    // SDL takes the tint of geometry from its vertices and ignores the texture's, so what counts
    // here is the blend mode.
    SetTint(raster, tint);
    // Five vertices make three triangles; fewer than three draw nothing.
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        const std::array triangle{convert(vertices[0]), convert(vertices[i - 1]), convert(vertices[i])};
        SDL_RenderGeometry(_renderer.get(), raster.texture.get(), triangle.data(), 3, nullptr, 0);
    }
}

void Painter::FinishTarget() {
    // Call this once, after the drawing and while the target is still set. A second pass would
    // divide again: at alpha 128, a channel of 64 becomes 127, then 253.
    if (!_target || !_target->_drawn || BlendsPremultiplied(*_target->_texture))
        return;
    // The software renderer blends straight alpha only, which would give premultiplied edges a dark fringe.
    const SDL_Rect area = ToPixels(*_target->_drawn, _targetSize.y);
    Bitmap pixels({area.w, area.h});
    SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.Data().data(),
                         pixels.Surface().pitch);
    pixels.Unpremultiply();
    SDL_UpdateTexture(_target->_texture.get(), &area, pixels.Data().data(), pixels.Surface().pitch);
}

Bitmap Painter::ReadTarget() {
    // The size is that of the present target, and the null area below reads all of it.
    Bitmap pixels(_targetSize);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.Data().data(),
                             pixels.Surface().pitch))
        ThrowSdlError("read the screen");
    return pixels;
}

void Painter::Present() {
    SDL_RenderPresent(_renderer.get());
}

} // namespace engine
