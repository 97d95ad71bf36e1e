/*
 * Turns the banner's height into layout. BannerAnchor works in pixels and moves its object,
 * BannerSafeArea works in fractions of the screen and sets its panel's anchors, and
 * DrawDummyBanner sizes a rectangle from the screen's dimensions alone. The two helpers at the top
 * read the enabled flag and the banner's edge from the settings at each use. After the first
 * placement, the anchor and the panel update themselves each frame only if their continuous flag
 * is set.
 */
#include "ads/banner/banner_placement.h"

#include "ads/advertisement_manager.h"
#include "engine/system/screen.h"
#include "startup/pelko_manager.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace Pelko {
namespace {

// The instance is tested first, so the settings are not touched before a manager exists.
bool BannerEnabled() {
    return PelkoManager::Instance() && PelkoManager::Settings()->enableBanner;
}

BannerPosition Position() {
    return PelkoManager::Instance() ? PelkoManager::Settings()->bannerPosition : BannerPosition::bottom;
}

/// Equal as the engine compares points: nearer than a hundred-thousandth.
bool Same(Vec2 a, Vec2 b) {
    const Vec2 difference = a - b;
    // Compares squared length with squared tolerance, about 1e-5 * 1e-5 = 1e-10, and so needs no
    // square root.
    return glm::dot(difference, difference) < 9.9999994e-11f;
}

} // namespace

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
    const float dpi = Screen::Dpi();
    // An infinite diagonal passes the size test in GetDeviceType, which leaves the decision to the
    // screen's shape.
    if (dpi == 0)
        return std::numeric_limits<float>::infinity();
    const float width = static_cast<float>(Screen::Width()) / dpi, height = static_cast<float>(Screen::Height()) / dpi;
    return std::sqrt(width * width + height * height);
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceType() {
    // The sides are whole pixels, so the division below drops the fraction: 2048 / 1536 gives 1
    // and may be a tablet, 2400 / 1080 gives 2 and is a phone.
    const int longer = std::max(Screen::Width(), Screen::Height()),
              shorter = std::min(Screen::Width(), Screen::Height());
    return DeviceDiagonalSizeInInches() > 6.5f && longer / shorter < 2 ? ENUM_Device_Type::Tablet
                                                                       : ENUM_Device_Type::Phone;
}

void BannerAnchor::OnStart() {
    const Vec2 position = Owner().WorldPosition();
    startPos = {position.x, position.y, startPos.z};
    if (canvas)
        canvasRectTransform = canvas->Owner().GetRect();
    // Percent to pixels: an offset of 5 on a screen 1920 high is 96.
    offsetInPixels = offset * static_cast<float>(Screen::Height()) / 100;
    StartRoutine(PlaceTwice());
}

// The second pass picks up a banner height or safe area that changed during the first frame.
Task<> BannerAnchor::PlaceTwice() {
    Place();
    const EndOfFrame endOfFrame;
    co_await endOfFrame;
    Place();
}

void BannerAnchor::OnUpdate() {
    if (continuousUpdate)
        Place();
}

// Leaves the object alone while banners are disabled. The height is computed afresh and x comes
// from the start position, so repeated calls do not add up.
void BannerAnchor::Place() {
    if (BannerEnabled())
        Owner().SetWorldPosition({startPos.x, BannerEdgeY()});
}

// With a screen of 1920, a banner of 96 and an offset of 96, the result is 192 at the bottom and
// 1728 at the top.
float BannerAnchor::BannerEdgeY() const {
    const float banner = AdvertisementManager::GetBannerHeightInPixels();
    const float screen = static_cast<float>(Screen::Height());
    const bool bottom = Position() == BannerPosition::bottom;
    float y = bottom ? banner + offsetInPixels : screen - banner - offsetInPixels;
    if (respectSafeAreaOnAndroid) {
        const Rect safe = Screen::SafeArea();
        // Moves inward by the inset on the banner's side. For a safe area from 60 to 1860 on 1920,
        // the bottom gains 60 and the top gets 1860 - 1920 = -60.
        y += bottom ? safe.y : safe.y + safe.height - screen;
    }
    // Under a canvas the world is the screen in pixels.
    return canvas ? y : cam->ScreenToWorld({0, y}).y;
}

void BannerSafeArea::OnCreate() {
    respectSafeArea = respectSafeAreaOnAndroid;
    _name = Owner().name;
    Panel = Owner().GetRect();
    Refresh(false);
}

void BannerSafeArea::OnUpdate() {
    // Forced, because the banner's height can change while the safe area stays the same.
    if (continuousUpdtate)
        Refresh(true);
}

void BannerSafeArea::Refresh(bool force) {
    if (const Rect area = Screen::SafeArea(); area != LastSafeArea || force)
        ApplySafeArea(area);
}

void BannerSafeArea::ApplySafeArea(const Rect& area) {
    // Leaves before LastSafeArea is recorded, so a later unforced refresh still sees a difference
    // and tries again.
    if (!PelkoManager::Instance() || !AdvertisementManager::Instance())
        return;
    LastSafeArea = area;
    const Vec2 screen = Screen::Extent();
    Vec2 anchorMin = area.Min() / screen, anchorMax = area.Max() / screen;
    // Only the anchor on the banner's side is replaced. With a safe top at 0.97 and a banner of
    // 0.05, the panel ends at 0.92 if the safe area is respected, otherwise at 0.95.
    if (BannerEnabled()) {
        const float banner = AdvertisementManager::GetBannerHeightNormalized();
        if (Position() == BannerPosition::top)
            anchorMax.y = (respectSafeArea ? area.Max().y / screen.y : 1) - banner;
        else
            anchorMin.y = (respectSafeArea ? area.y / screen.y : 0) + banner;
    }
    RectTransform& panel = *Panel;
    // Skips the write when nothing would move. The offsets count too, since a panel with the right
    // anchors can still be shifted by them.
    if (Same(panel.anchorMin, anchorMin) && Same(panel.anchorMax, anchorMax) && Same(panel.OffsetMin(), Vec2(0)) &&
        Same(panel.OffsetMax(), Vec2(0)))
        return;
    panel.Stretch(anchorMin, anchorMax);
}

float DrawDummyBanner::GetBannerHeightPercent() {
    return AdvertisementManager::BannerHeightPercentFor(Screen::Width(), Screen::Height());
}

float DrawDummyBanner::GetBannerHeightInPixels() {
    return GetBannerHeightPercent() * static_cast<float>(Screen::Height()) / 100;
}

float DrawDummyBanner::GetBannerHeightNormalized() {
    return GetBannerHeightPercent() / 100;
}

// Runs from both OnEnable and OnStart, so each step assigns a value and may be repeated.
void DrawDummyBanner::Initialise() {
    deviceType = DeviceTypeChecker::GetDeviceType();
    RectTransform& rect = *bannerRectTransform;
    rect.sizeDelta.y = GetBannerHeightInPixels();
    // With its pivot on the upper edge, the rectangle grows downward from the top of the screen.
    if (Position() == BannerPosition::top)
        rect.pivot.y = 1;
    Owner().name = "DumyBanner";
    Scenes::MakePersistent(Owner());
}

} // namespace Pelko
