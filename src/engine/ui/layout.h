#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/scene/tracked.h"
#include "engine/ui/text.h"

namespace engine {

/// Sizes or places UI elements before each drawing, inner layouts first.
class Layout : public Tracked<Layout> {
public:
    virtual void Apply() = 0;
};

/// Sizes its element to a text, plus padding on each side.
class SizeFitter final : public Layout {
public:
    enum class Fit { Unconstrained, PreferredSize };

    Ref<Text> content;
    Vec2 padding{0};
    Fit horizontal = Fit::PreferredSize;
    Fit vertical = Fit::PreferredSize;

    void Apply() override;
};

/// Lines its active children up, each at its own size, in a row or column centred on the element.
class StackLayout final : public Layout {
public:
    enum class Direction { LeftToRight, TopToBottom };

    Direction direction = Direction::TopToBottom;
    float spacing = 0;

    void Apply() override;
};

/// Sets its active children in rows of equal cells across the element's width, from the top.
class GridLayout final : public Layout {
public:
    int columns = 2;
    float rowHeight = 48;
    float spacing = 0;

    void Apply() override;
};

} // namespace engine
