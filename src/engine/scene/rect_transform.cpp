/*
 * Works out a UI element's rectangle from its anchors, pivot and size delta. `Bounds` asks
 * `Extent`, which may ask `ParentBounds` for the parent's own bounds, so nothing is cached and a
 * call can climb the tree.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/object.h"

namespace engine {

Rect RectTransform::ParentBounds() const {
    const Object* parent = Owner()._parent;
    return parent && parent->_rect ? parent->_rect->Bounds() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentBounds();
    return parent.Min() + parent.Extent() * glm::mix(anchorMin, anchorMax, pivot);
}

Vec2 RectTransform::Extent() const {
    // Equal anchors end the climb. Otherwise a parent 200 wide with anchors 0.25 and 0.75 and a
    // delta of 10 gives 200 * 0.5 + 10 = 110.
    return anchorMin == anchorMax ? sizeDelta : ParentBounds().Extent() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetExtent(Vec2 extent) {
    sizeDelta = extent - ParentBounds().Extent() * (anchorMax - anchorMin);
}

Rect RectTransform::Bounds() const {
    const Vec2 extent = Extent();
    return {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Stretch(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 extent) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = extent;
}

} // namespace engine
