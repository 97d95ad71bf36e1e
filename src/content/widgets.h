#pragma once

#include "core/pelko.h"
#include "engine/ui/elements.h"

#include <string>
#include <string_view>

// The one family of panels, buttons and texts that every screen is built from. Sizes are canvas units, of which
// 540 x 960 always fit on the screen.

namespace content {

using namespace Pelko;

namespace Palette {
inline constexpr Color ink = Color::Hex(0x4A2C2A), softInk = Color::Hex(0x8C6A5D), cream = Color::Hex(0xFFF6E5),
                       sand = Color::Hex(0xF3DDB8), coral = Color::Hex(0xFF7A59), teal = Color::Hex(0x2FB5A5),
                       gold = Color::Hex(0xFFC53D), plum = Color::Hex(0x5B3A6B), white = Color::White();
}

/// Canvas sort orders. The game's ball overlay lies at 1000, and the stand-ins and toasts have their own.
namespace SortOrder {
inline constexpr int screen = 100, aboveBalls = 1200, dialog = 2000, block = 2500;
}

/// A root canvas with a child that keeps to the safe area, which is what it answers.
Object& SafeCanvas(Object& scene, std::string name, int sortingOrder);

/// A picture that covers its parent canvas whatever the screen's shape. Where the screen's shape is not the picture's,
/// the point `kept` of the picture stays in view, and the picture is cut from the sides away from it.
Image& Backdrop(Object& canvas, std::string_view sprite, Vec2 kept = Anchor::centre);

/// Text for the player. The English text is also its key in the string table.
Text& Caption(Object& element, std::string text, float fontSize, Color color = Palette::ink);
Text& Heading(Object& element, std::string text, float fontSize, Color color = Palette::ink);
/// Bold figures that change in place, as a countdown's: each digit keeps its cell from one value to the next. Its
/// code writes it, so it is not looked up.
Text& Counter(Object& element, float fontSize, Color color = Palette::ink);

// Every button of the game's screens is a `TouchButton`, which takes presses over at least a fingertip's square.

Object& PrimaryButton(Object& parent, std::string name, std::string label, const Place& place,
                      Action onClick = nullptr);
Object& SecondaryButton(Object& parent, std::string name, std::string label, const Place& place,
                        Action onClick = nullptr);
Object& PlainButton(Object& parent, std::string name, std::string label, const Place& place, Action onClick = nullptr);

/// The size of the icon on a round button of this size.
constexpr Vec2 IconSize(Vec2 buttonSize) {
    return buttonSize * 0.52f;
}

/// Round, with a sprite of `icons/` in a child named "Icon".
Object& IconButton(Object& parent, std::string name, std::string_view icon, const Place& place,
                   Action onClick = nullptr);

/// An icon button with a caption below it, for the menu's tray.
Object& TrayButton(Object& tray, std::string name, std::string_view icon, std::string caption,
                   Action onClick = nullptr);

/// A centred card with its title on a ribbon.
Object& Card(Object& parent, std::string title, Vec2 size);

/// The small cross on a card's top right corner.
Object& CloseButton(Object& card, std::string name, Action onClick = nullptr);

/// Dims all that lies behind the parent's later children.
Object& Scrim(Object& parent);

/// Makes a template's root a dialog: a canvas with a popup, a scrim and a card. Answers the card.
Object& Dialog(Object& root, std::string title, Vec2 size);

} // namespace content
