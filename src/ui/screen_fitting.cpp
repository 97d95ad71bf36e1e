/*
 * Anchors a panel to the screen's safe area, or to a simulated one in the editor, and shares one
 * notch flag among its activators.
 */
#include "ui/screen_fitting.h"

#include "engine/system/screen.h"

namespace Pelko {

void SafeArea::OnCreate() {
    _panel = Owner().GetRect();
    Refresh();
}

void SafeArea::Refresh() {
    // An unchanged area is skipped, so repeated calls neither move the panel nor log.
    if (const Rect area = GetSafeArea(); area != _lastSafeArea)
        Apply(area);
}

Rect SafeArea::GetSafeArea() const {
    if (Application::Device().platform != Platform::Editor || Sim != SimDevice::iPhoneX)
        return Screen::SafeArea();
    // Index 0 is portrait; at 1125 by 2436 it gives y = 102 and a height of 2202.
    const Rect& share = NSA_iPhoneX[Screen::Height() > Screen::Width() ? 0 : 1];
    const Vec2 screen = Screen::Extent();
    return {share.x * screen.x, share.y * screen.y, share.width * screen.x, share.height * screen.y};
}

void SafeArea::Apply(const Rect& area) {
    _lastSafeArea = area;
    const Vec2 min(area.x, isBottomPanel ? 0 : area.y);
    _panel->Stretch(min / Screen::Extent(), area.Max() / Screen::Extent());
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().name, area.x,
              area.y, area.width, area.height, Screen::Width(), Screen::Height());
}

void iPhoneXActivator::OnCreate() {
    // The first activator finds no value and stores its own; later ones take over the stored one.
    test = iphoneXTest->value_or(test);
    *iphoneXTest = test;
    Owner().Destroy();
}

} // namespace Pelko
