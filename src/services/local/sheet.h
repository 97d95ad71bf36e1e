#pragma once

#include "engine/scene/template.h"
#include "engine/ui/elements.h"
#include "services/service.h"

#include <string>
#include <vector>

// What the stand-ins draw. It looks like the phone's, not the game's, lies above both and outlives scene changes.

namespace services {

namespace SystemLook {
inline constexpr Color paper = Color::Hex(0xFFFFFF), mist = Color::Hex(0xE9EDF3), slate = Color::Hex(0x5A6577),
                       night = Color::Hex(0x1F2733), accent = Color::Hex(0x3D6FD9);
}

/// The room, in canvas units, that a row of buttons takes, so that each button's touch area keeps within its own row:
/// a fingertip's 48 density-independent units take 72 canvas units on a 540 x 960 screen of 240 dots an inch, the
/// most that the shipped phones need.
inline constexpr float controlRoom = 72;

/// Sort orders above the game's ball overlay and dialogs, and below its toasts.
enum class OverlayOrder { Banner = 1500, FullScreen = 30000 };

/// A persistent canvas at the root; a full-screen one takes all input. Close it by destroying it.
Object& ShowOverlay(std::string name, OverlayOrder order, const Builder& build);

struct SheetChoice {
    std::string name;
    std::string label;
    Action onChosen = nullptr;
};

Object& SystemButton(Object& parent, const SheetChoice& choice, const Place& place, bool prominent);

struct Sheet {
    std::string name;
    /// A sprite of `icons/`.
    std::string icon;
    std::string title;
    std::string body;
    /// Each closes the sheet before it acts. The first is the prominent one.
    std::vector<SheetChoice> choices;
    /// Room between the body and the choices, and what fills it.
    float extraHeight = 0;
    Builder extra = nullptr;
};

/// A card in the middle of the dimmed screen.
Object& ShowSheet(const Sheet& sheet);

} // namespace services
