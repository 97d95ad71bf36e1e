#pragma once

#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// A UI element's picture; an object shows only its first.
class Graphic : public Component {
public:
    /// Where and how the canvas wants it drawn.
    struct Placement {
        Pose pose;
        Rect bounds;
        Color tint;
        /// The canvas's scale. Pictures are made for it, whatever scale an animation adds.
        float pixelsPerUnit = 1;
    };

    /// Multiplies the picture's colours.
    Color color;
    /// Catches the pointer, for a button on or above it or just to shield what lies behind.
    bool catchesPointer = false;

    virtual void Draw(Painter& painter, const Placement& at) = 0;
};

/// A sprite, in nine slices when it has a border. Without a sprite, a plain rectangle.
class Image final : public Graphic {
public:
    Ref<Sprite> sprite;
    bool preserveAspect = false;
    /// Below 1, only this share of the inscribed disc shows, as a slice running clockwise from the top.
    float fillAmount = 1;
    /// Shows this image only within the other's slice, however the two are turned.
    Ref<Image> mask;

    void Draw(Painter& painter, const Placement& at) override;

private:
    void DrawSlice(Painter& painter, const Placement& at, const Raster& raster) const;
};

/// Shows a texture as it is.
class RawImage final : public Graphic {
public:
    Ref<Texture> texture;

    void Draw(Painter& painter, const Placement& at) override;
};

} // namespace engine
