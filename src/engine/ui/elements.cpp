#include "engine/ui/elements.h"

#include "engine/system/screen.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// The side of the square that a fingertip needs, in density-independent units: 160 of them to the inch.
constexpr float fingertip = 48, unitsPerInch = 160;

/// Keeps its element, which catches the pointer for the button that it lies in, centred on the button and at least a
/// fingertip's square, whatever the size of the button's picture and the screen's density.
class TouchArea final : public Layout {
    void Apply() override {
        const float dpi = Screen::Dpi();
        const float pixels = fingertip * (dpi > 0 ? dpi / unitsPerInch : 1);
        const Vec2 button = Owner().Parent()->GetRect()->Extent();
        const Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
        const float pixelsPerUnit = canvas ? canvas->scaler.PixelsPerUnit() : 1;
        Owner().GetRect()->sizeDelta = glm::max(button, Vec2(pixels / pixelsPerUnit));
    }
};

} // namespace

Canvas& MakeCanvas(Object& object, int sortingOrder) {
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

Object& Element(Object& parent, std::string name, const Place& place) {
    Object& element = parent.AddChild(std::move(name));
    element.Add<RectTransform>().Place(place.anchor, place.position, place.size);
    return element;
}

Object& Cover(Object& parent, std::string name, Vec2 inset) {
    Object& element = parent.AddChild(std::move(name));
    auto& rect = element.Add<RectTransform>();
    rect.Stretch();
    rect.SetOffsets(inset, -inset);
    return element;
}

Image& Picture(Object& element, std::string_view sprite, Color color) {
    Image& image = Solid(element, color);
    image.sprite = Sprite::Load(sprite);
    return image;
}

Image& Solid(Object& element, Color color) {
    auto& image = element.Add<Image>();
    image.color = color;
    return image;
}

Text& Label(Object& element, std::string text, float fontSize, Color color) {
    auto& label = element.Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Object& CatchPointer(Object& element) {
    if (!element.Get<Graphic>())
        Solid(element, Color::Clear());
    element.Get<Graphic>()->catchesPointer = true;
    return element;
}

Button& MakeButton(Object& element, Action onClick) {
    auto& button = CatchPointer(element).Add<Button>();
    if (onClick)
        button.clicked.Add(std::move(onClick));
    return button;
}

Button& TouchButton(Object& element, Action onClick) {
    Object& area = Element(element, "TouchArea", {});
    area.Add<TouchArea>();
    CatchPointer(area);
    return MakeButton(element, std::move(onClick));
}

} // namespace engine
