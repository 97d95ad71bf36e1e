#include "engine/ui/elements.h"

namespace engine {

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

} // namespace engine
