#pragma once

#include "engine/render/texture.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Draws on an SDL renderer. A pose maps local units to the target's pixels, with y growing upward.
class Painter {
public:
    enum class Filter { Smooth, Point };

    struct Vertex {
        Vec2 position;
        /// From the picture's bottom left corner (0, 0) to its top right (1, 1).
        Vec2 uv;
    };

    /// Draws into the window: accelerated where that can be had, else in software.
    explicit Painter(SDL_Window& window);
    /// Draws in software, and only into textures.
    Painter();

    Raster Upload(const Bitmap& bitmap, Filter filter = Filter::Smooth);

    /// Claims a render texture of this kind and draws into it once, for the next target of that kind to take over:
    /// the renderer's first drawing into a texture costs more than any later one. It keeps one for each format.
    void PrepareTarget(const RenderTexture::Descriptor& descriptor);
    /// How many textures it has made to draw into, prepared ones included.
    int TargetsMade() const { return _targetsMade; }
    /// Draws the picture once where nobody sees it, into a pixel of each format and of the window, which the next
    /// frame clears: the renderer's first drawing of a picture costs more than any later one.
    void WarmUp(const Raster& raster);
    /// Null is the window.
    void SetTarget(RenderTexture* target);
    Size TargetSize() const { return _targetSize; }
    void Clear(Color color);

    void Fill(const Pose& pose, const Rect& bounds, Color color);
    void Draw(const Raster& raster, const Pose& pose, const Rect& bounds, Color tint, bool mirrored = false);
    void Draw(const RenderTexture& texture, const Pose& pose, const Rect& bounds, Color tint);

    /// Nine slices: the corners keep their size, `border` local units and `sourceBorder` pixels of the raster.
    void DrawSliced(const Raster& raster, const Pose& pose, const Rect& bounds, float border, int sourceBorder,
                    Color tint);

    /// Triangles that share the first vertex; positions are in the target's pixels.
    void DrawFan(const Raster& raster, std::span<const Vertex> vertices, Color tint);

    /// Makes what was drawn into the present target ready to be shown.
    void FinishTarget();
    Bitmap ReadTarget();
    void Present();

private:
    struct PreparedTarget {
        RenderTexture::Descriptor kind;
        Sdl<SDL_Texture> texture;
    };
    static constexpr std::array scratchFormats{TextureFormat::R8G8B8A8, TextureFormat::B5G5R5A1};

    void Copy(SDL_Texture& texture, const Rect& source, const Pose& pose, const Rect& bounds, bool mirrored);
    void MarkDrawn(Vec2 min, Vec2 max);
    const Raster& White();
    Sdl<SDL_Texture> NewTargetTexture(const RenderTexture::Descriptor& descriptor);

    Sdl<SDL_Surface> _placeholderScreen;
    Sdl<SDL_Renderer> _renderer;
    Raster _white;
    std::vector<PreparedTarget> _preparedTargets;
    std::array<std::unique_ptr<RenderTexture>, scratchFormats.size()> _scratch;
    RenderTexture* _target = nullptr;
    Size _targetSize{0};
    int _targetsMade = 0;
};

} // namespace engine
