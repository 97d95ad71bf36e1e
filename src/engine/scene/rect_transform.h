#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes its object a UI element: a rectangle placed against its parent's, which takes over the object's position.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle. Where they differ, the element stretches with the parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The fraction of its own rectangle that the element is placed, turned and scaled about.
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    /// The size beyond the span of the anchors.
    Vec2 sizeDelta{0};
    /// A layout on the parent leaves this element alone.
    bool ignoreLayout = false;

    /// In the element's own space, whose origin is the pivot.
    Rect Bounds() const;
    Vec2 Extent() const;
    void SetExtent(Vec2 extent);

    /// The bottom left and top right corners, each from its anchor.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Fills the span between two anchors exactly; by default the whole parent.
    void Stretch(Vec2 min = Vec2(0), Vec2 max = Vec2(1));

    /// A fixed size, with its pivot at an offset from one anchor.
    void Place(Vec2 anchor, Vec2 position, Vec2 extent);

private:
    friend class Object;

    Rect ParentBounds() const;
    Vec2 AnchorPoint() const;
};

} // namespace engine
