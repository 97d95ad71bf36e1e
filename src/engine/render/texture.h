#pragma once

#include "engine/base/ref.h"
#include "engine/render/bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Painter;

/// A picture on the renderer, ready to be drawn.
struct Raster {
    Sdl<SDL_Texture> texture;
    /// Without the rim.
    Size size{0};
    int rim = 0;
    bool isOpaque = false;
};

/// What a raw image shows. Whoever makes one owns it, and lets it go before the engine ends.
class Texture : public Referent {
public:
    virtual ~Texture() = default;
    virtual Size Pixels() const = 0;

    std::string name;

private:
    friend class RawImage;

    virtual void Draw(Painter& painter, const Pose& pose, const Rect& bounds, Color tint) = 0;
};

/// A texture of fixed pixels, shown without smoothing.
class PixelTexture final : public Texture {
public:
    explicit PixelTexture(Bitmap pixels) : _pixels(std::move(pixels)) {}

    Size Pixels() const override { return _pixels.Pixels(); }
    const Bitmap& Content() const { return _pixels; }

private:
    void Draw(Painter& painter, const Pose& pose, const Rect& bounds, Color tint) override;

    Bitmap _pixels;
    Raster _raster;
};

enum class TextureFormat { R8G8B8A8, B5G5R5A1 };

std::string_view ToString(TextureFormat format);

/// A texture that a camera draws into. Its memory on the renderer is claimed at the first drawing, unless one of its
/// kind was prepared.
class RenderTexture final : public Texture {
public:
    struct Descriptor {
        Size size{1};
        /// A format that the renderer lacks maps to the nearest one that it has.
        TextureFormat format = TextureFormat::R8G8B8A8;
        /// Recorded only: sprites are drawn in order, with no depth buffer.
        int depthBits = 0;

        bool operator==(const Descriptor&) const = default;
    };

    explicit RenderTexture(Descriptor descriptor) : _descriptor(descriptor) {}

    /// Has the renderer claim the memory of a texture of this kind, and draw into it once, at the end of the frame:
    /// the first texture of that kind takes it over, so that the frame which first draws into one need not.
    static void Prepare(Descriptor descriptor);
    /// Claims what was prepared.
    static void ClaimPrepared(Painter& painter);

    Size Pixels() const override { return _descriptor.size; }
    const Descriptor& Describe() const { return _descriptor; }

private:
    friend class Painter;

    void Draw(Painter& painter, const Pose& pose, const Rect& bounds, Color tint) override;

    Descriptor _descriptor;
    Sdl<SDL_Texture> _texture;
    /// The part that is not clear; only that is ever copied to the screen.
    std::optional<Rect> _drawn;
};

} // namespace engine
