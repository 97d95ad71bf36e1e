/*
 * Builds the shared pieces of the screens by adding children and components to an object that the
 * caller hands in. The public button functions differ in sprite, colour and size, and lead to two
 * private builders, one for a text label and one for an icon. Captions and headings may get a
 * lookup component beside their text, while counters go straight to a plain label. A dialog is put
 * together from the same scrim and card as are offered on their own.
 */
#include "content/widgets.h"

#include "engine/ui/layout.h"
#include "ui/localization.h"
#include "ui/popup.h"
#include "ui/screen_fitting.h"

#include <algorithm>

namespace content {
namespace {

// The buttons' pictures have a lip along the bottom, so their faces lie this much above the middle.
constexpr float faceLift = 3;

/// Keeps its element at the sprite's shape and just large enough to cover the parent, with the point `kept` of the
/// picture, as a fraction of it, where the same point of the parent lies: what is cut away goes from the other sides.
class CoverFitter final : public Layout {
public:
    Vec2 kept = Anchor::centre;

private:
    void Apply() override {
        const Ref<Sprite>& sprite = Owner().Get<Image>()->sprite;
        const Vec2 room = Owner().Parent()->GetRect()->Extent();
        // Without a sprite the parent's own size stands in, so the scale comes to 1 and the
        // element simply fills the parent.
        const Vec2 shape = sprite ? sprite->NaturalSize() : room;
        // The larger ratio wins, so neither side falls short. A 1000 x 1000 picture in a 540 x 960
        // parent has the ratios 0.54 and 0.96 and becomes 960 x 960.
        const Vec2 size = shape * std::max(room.x / shape.x, room.y / shape.y);
        RectTransform& rect = *Owner().GetRect();
        rect.sizeDelta = size;
        // In that example room minus size is -420 across. A `kept.x` of 0 then gives -0.5 * -420 =
        // 210 to the right, which brings the left edges together.
        rect.anchoredPosition = (kept - Anchor::centre) * (room - size);
    }
};

Object& TextButton(Object& parent, std::string name, std::string label, const Place& place, Action onClick,
                   std::string_view sprite, Color textColor) {
    Object& button = Element(parent, std::move(name), place);
    Picture(button, sprite);
    Object& face = Cover(button, "Label", {14, 7});
    face.GetRect()->anchoredPosition.y = faceLift;
    // Two fifths of the button's height, up to 34: a height of 60 gives 24, and from 85 on the
    // size stays at 34.
    Heading(face, std::move(label), std::min(place.size.y * 0.4f, 34.0f), textColor);
    TouchButton(button, std::move(onClick));
    return button;
}

Object& RoundButton(Object& parent, std::string name, std::string_view icon, const Place& place, Action onClick,
                    std::string_view sprite, Color iconColor) {
    Object& button = Element(parent, std::move(name), place);
    Picture(button, sprite);
    // The lift is 3 at a height of 64 and grows with the button: at 72 it is 3 * 72 / 64 = 3.375.
    const Place face{{0, faceLift * place.size.y / 64}, IconSize(place.size)};
    Picture(Element(button, "Icon", face), fmt::format("icons/{}", icon), iconColor);
    TouchButton(button, std::move(onClick));
    return button;
}

} // namespace

Object& SafeCanvas(Object& scene, std::string name, int sortingOrder) {
    Object& canvas = scene.AddChild(std::move(name));
    MakeCanvas(canvas, sortingOrder);
    Object& safeArea = Cover(canvas, "SafeArea");
    safeArea.Add<SafeArea>();
    return safeArea;
}

Image& Backdrop(Object& canvas, std::string_view sprite, Vec2 kept) {
    Object& backdrop = Element(canvas, "Backdrop", {});
    // First among the siblings, so it lies behind them even when they were added before it.
    backdrop.SetSiblingIndex(0);
    // The fitter reads the element's image without a check, so the picture added next must be
    // there before the layout is applied.
    backdrop.Add<CoverFitter>().kept = kept;
    return Picture(backdrop, sprite);
}

Text& Caption(Object& element, std::string text, float fontSize, Color color) {
    // Without a table a lookup answers nothing, and English is better than a blank.
    if (LocalizationManager::Instance() && LocalizationManager::Instance()->IsReady())
        element.Add<LocalizedText>().key = text;
    // The key above is a copy of `text`, so the text may be moved away only here.
    return Label(element, std::move(text), fontSize, color);
}

Text& Heading(Object& element, std::string text, float fontSize, Color color) {
    Text& heading = Caption(element, std::move(text), fontSize, color);
    heading.bold = true;
    return heading;
}

Text& Counter(Object& element, float fontSize, Color color) {
    Text& counter = Label(element, "", fontSize, color);
    counter.bold = true;
    counter.tabularFigures = true;
    return counter;
}

Object& PrimaryButton(Object& parent, std::string name, std::string label, const Place& place, Action onClick) {
    return TextButton(parent, name, label, place, onClick, "ui/button_primary", Palette::white);
}

Object& SecondaryButton(Object& parent, std::string name, std::string label, const Place& place, Action onClick) {
    return TextButton(parent, name, label, place, onClick, "ui/button_secondary", Palette::white);
}

Object& PlainButton(Object& parent, std::string name, std::string label, const Place& place, Action onClick) {
    return TextButton(parent, name, label, place, onClick, "ui/button_plain", Palette::ink);
}

Object& IconButton(Object& parent, std::string name, std::string_view icon, const Place& place, Action onClick) {
    return RoundButton(parent, name, icon, place, onClick, "ui/button_round", Palette::white);
}

Object& TrayButton(Object& tray, std::string name, std::string_view icon, std::string caption, Action onClick) {
    Object& button = IconButton(tray, std::move(name), icon, {{}, {72, 72}}, std::move(onClick));
    // At 98 units the caption is wider than its 72-unit button, so neighbours in a row need a gap
    // of 26 to keep their captions apart.
    Heading(Element(button, "Caption", {{0, -16}, {98, 24}, Anchor::bottom}), std::move(caption), 17);
    return button;
}

Object& Card(Object& parent, std::string title, Vec2 size) {
    Object& card = Element(parent, "Card", {{}, size});
    Picture(card, "ui/panel");
    // The ribbon leaves 120 units of the card's width free until it reaches 330: a card of 400
    // gets 280, and one of 450 or more gets 330. The card must be wider than 120 for the ribbon to
    // have any width.
    Object& ribbon = Element(card, "Ribbon", {{0, -2}, {std::min(size.x - 120, 330.0f), 72}, Anchor::top});
    Picture(ribbon, "ui/ribbon");
    Object& face = Cover(ribbon, "Title", {22, 12});
    face.GetRect()->anchoredPosition.y = faceLift;
    Heading(face, std::move(title), 32, Palette::cream);
    return card;
}

Object& CloseButton(Object& card, std::string name, Action onClick) {
    return RoundButton(card, name, "close", {{-14, -14}, {54, 54}, Anchor::topRight}, onClick, "ui/button_round_plain",
                       Palette::ink);
}

Object& Scrim(Object& parent) {
    Object& scrim = Cover(parent, "Scrim");
    Solid(scrim, Color::Hex(0x2B1A33).WithAlpha(0.6f));
    return scrim;
}

Object& Dialog(Object& root, std::string title, Vec2 size) {
    MakeCanvas(root, SortOrder::dialog);
    root.Add<CanvasGroup>();
    // Added before the card, since it dims what lies behind the later children and would otherwise
    // dim the card too.
    Scrim(root);
    Object& card = Card(root, std::move(title), size);

    auto& popup = root.Add<Popup>();
    popup.animDuration = 0.3f;
    popup.animCurve = Ease::OutBack;
    // The card is handed over for the animation, not the root, which also holds the scrim.
    popup.animContainer = card.GetRect();
    return card;
}

} // namespace content
