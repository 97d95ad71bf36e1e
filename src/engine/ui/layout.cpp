/*
 * Sizes an element to its text, or places an element's children in a stack or a grid. The stack
 * and the grid share one walk over the children, which passes over those that are inactive, have
 * no rectangle or ignore layout, so these leave no gap.
 */
#include "engine/ui/layout.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

void ForEachElement(const Object& parent, auto&& visit) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const Object& child = parent.Child(i);
        if (const Ref<RectTransform> rect = child.GetRect(); rect && child.IsActiveSelf() && !rect->ignoreLayout)
            visit(*rect);
    }
}

void CentreAt(RectTransform& rect, Vec2 anchor, Vec2 centre, Vec2 extent) {
    // `Place` positions the pivot: with a pivot of 0 and an extent of 100, it goes 50 before the
    // centre.
    rect.Place(anchor, centre + extent * (rect.pivot - 0.5f), extent);
}

} // namespace

void SizeFitter::Apply() {
    RectTransform& rect = *Owner().GetRect();
    Vec2 extent = rect.Extent();
    if (horizontal == Fit::PreferredSize)
        extent.x = content->PreferredSize().x + 2 * padding.x;
    // Follows the width, because the text wraps at the width just chosen, less its padding.
    if (vertical == Fit::PreferredSize)
        extent.y = content->PreferredSize(extent.x - 2 * padding.x).y + 2 * padding.y;
    rect.SetExtent(extent);
}

void StackLayout::Apply() {
    const Vec2 axis = direction == Direction::LeftToRight ? Vec2(1, 0) : Vec2(0, -1);
    const auto lengthOf = [&](const RectTransform& rect) { return glm::dot(rect.Extent(), glm::abs(axis)); };

    // Starts one gap short, since n elements have n - 1 gaps: lengths 20 and 30 with spacing 10
    // total 60, so the centres lie at -20 and 15 along the axis.
    float total = -spacing;
    ForEachElement(Owner(), [&](const RectTransform& rect) { total += lengthOf(rect) + spacing; });
    float start = -total / 2;
    ForEachElement(Owner(), [&](RectTransform& rect) {
        CentreAt(rect, Vec2(0.5f), axis * (start + lengthOf(rect) / 2), rect.Extent());
        start += lengthOf(rect) + spacing;
    });
}

void GridLayout::Apply() {
    const Vec2 pitch((Owner().GetRect()->Extent().x + spacing) / static_cast<float>(columns), rowHeight + spacing);
    const Vec2 cell = pitch - spacing;
    int index = 0;
    ForEachElement(Owner(), [&](RectTransform& rect) {
        // Rows run down, hence the negated y. At width 210 with 2 columns and spacing 10, the
        // pitch is 110 and the cell 100 wide, so index 3 is centred at x = 110 + 50 = 160.
        CentreAt(rect, {0, 1}, (Vec2(index % columns, index / columns) * pitch + cell / 2.0f) * Vec2(1, -1), cell);
        ++index;
    });
}

} // namespace engine
