/*
 * Builds the overlays and cards that the local services show. ShowOverlay makes a persistent
 * canvas and lets a builder fill it; ShowSheet uses it to stack a heading, optional extra content
 * and buttons on a card over a dimmed screen. Calls return once the overlay is built, and answers
 * arrive later through the choices' actions.
 */
#include "services/local/sheet.h"

#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"

#include <algorithm>

namespace services {
namespace {

// Rows are 440 - 2 * 28 = 384 units wide.
constexpr float cardWidth = 440, margin = 28, spacing = 12, innerWidth = cardWidth - 2 * margin;

Object& Row(Object& card, std::string name, float height) {
    return Element(card, std::move(name), {{}, {innerWidth, height}});
}

void AddHeading(Object& card, const Sheet& sheet) {
    Object& badge = Element(card, "Badge", {{}, {72, 72}});
    Picture(badge, "ui/circle", SystemLook::mist);
    Picture(Cover(badge, "Icon", Vec2(16)), sheet.icon, SystemLook::accent);
    // A long title wraps, rather than shrinking below the body's size.
    Object& title = Row(card, "Title", 0);
    Text& heading = Label(title, sheet.title, 26, SystemLook::night);
    heading.bold = true;
    // The row is made with height 0 because the text must exist before its wrapped height can be
    // measured. A short title still gets 40 units.
    title.GetRect()->sizeDelta.y = std::max(40.0f, heading.PreferredSize(innerWidth).y);

    Object& body = Row(card, "Body", 0);
    Text& text = Label(body, sheet.body, 19, SystemLook::slate);
    body.GetRect()->sizeDelta.y = text.PreferredSize(innerWidth).y + 2 * spacing;
}

void ShrinkToContent(Object& card) {
    // Starts one spacing short, as n rows have n - 1 gaps. Rows of 72, 40 and 60 give 44 + 84 + 52
    // + 72 = 252, which is 56 of margins, 172 of rows and 24 of gaps.
    float height = 2 * margin - spacing;
    for (const Ref<Object>& row : card.Children())
        height += row->GetRect()->sizeDelta.y + spacing;
    card.GetRect()->sizeDelta.y = height;
}

} // namespace

Object& ShowOverlay(std::string name, OverlayOrder order, const Builder& build) {
    Object& overlay = Template::Build(std::move(name), nullptr, [&](Object& root) {
        MakeCanvas(root, static_cast<int>(order));
        // Made before the content, so that the content can lie over it. A banner gets no shield
        // and leaves the rest of the screen to the game.
        if (order == OverlayOrder::FullScreen)
            CatchPointer(Cover(root, "Shield"));
        build(root);
    });
    Scenes::MakePersistent(overlay);
    return overlay;
}

Object& SystemButton(Object& parent, const SheetChoice& choice, const Place& place, bool prominent) {
    Object& button = Element(parent, choice.name, place);
    Picture(button, "ui/rounded", prominent ? SystemLook::accent : SystemLook::mist);
    Label(Cover(button, "Label", {12, 6}), choice.label, 20, prominent ? SystemLook::paper : SystemLook::night).bold =
        true;
    TouchButton(button, choice.onChosen);
    return button;
}

Object& ShowSheet(const Sheet& sheet) {
    return ShowOverlay(sheet.name, OverlayOrder::FullScreen, [&](Object& root) {
        Solid(Cover(root, "Dimmer"), SystemLook::night.WithAlpha(0.6f));
        Object& card = Element(root, "Card", {{}, {cardWidth, 0}});
        Picture(card, "ui/rounded", SystemLook::paper);
        card.Add<StackLayout>().spacing = spacing;

        AddHeading(card, sheet);
        if (sheet.extra)
            sheet.extra(Row(card, "Extra", sheet.extraHeight));
        // Handlers run after this call has returned, when the sheet passed in may be gone, so each
        // copies its action.
        for (const SheetChoice& choice : sheet.choices) {
            const auto closeAndAct = [&root, act = choice.onChosen] {
                root.DestroyNow();
                act();
            };
            // A button is 72 - 12 = 60 units high, which with the stack's spacing fills the 72 of
            // its touch room. Comparing addresses picks out the first choice, so the loop must go
            // by reference.
            SystemButton(card, {choice.name, choice.label, closeAndAct}, {{}, {innerWidth, controlRoom - spacing}},
                         &choice == &sheet.choices.front());
        }
        // Has to come last: it sums the rows present, and the card was made with height 0.
        ShrinkToContent(card);
    });
}

} // namespace services
