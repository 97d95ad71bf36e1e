#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>

// The short words that UI builders are written in: `Picture(Element(bar, "Crown", {{0, 8}, {32, 32}}), "icons/crown")`.

namespace engine {

namespace Anchor {
inline constexpr Vec2 centre{0.5f, 0.5f}, left{0, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 top{0.5f, 1}, topLeft{0, 1}, topRight{1, 1};
inline constexpr Vec2 bottom{0.5f, 0}, bottomLeft{0, 0}, bottomRight{1, 0};
} // namespace Anchor

/// An element's centre, as an offset from an anchor of its parent, and its size.
struct Place {
    Vec2 position{0};
    Vec2 size{0};
    Vec2 anchor = Anchor::centre;
};

Canvas& MakeCanvas(Object& object, int sortingOrder);

Object& Element(Object& parent, std::string name, const Place& place);

/// An element that fills its parent, less an inset on each side.
Object& Cover(Object& parent, std::string name, Vec2 inset = Vec2(0));

Image& Picture(Object& element, std::string_view sprite, Color color = Color::White());
Image& Solid(Object& element, Color color);
Text& Label(Object& element, std::string text, float fontSize, Color color);

/// Lets the element catch the pointer, giving it an invisible graphic if it has none.
Object& CatchPointer(Object& element);
Button& MakeButton(Object& element, Action onClick = nullptr);
/// Makes the element a button that takes presses over at least a fingertip's square, 48 x 48 density-independent
/// units, however small its picture.
Button& TouchButton(Object& element, Action onClick = nullptr);

} // namespace engine
