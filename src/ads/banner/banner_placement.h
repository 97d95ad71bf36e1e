#pragma once

#include "ads/banner/device_type_checker.h"
#include "core/pelko.h"
#include "core/settings/providers.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

#include <string>

// Helpers that make room in the game's UI for the banner, which the network draws outside it.

namespace Pelko {

/// Keeps its object at a distance from the banner's inner edge, or from the screen's edge while no banner is wanted.
class BannerAnchor final : public Component {
public:
    /// Converts screen points; needed without a canvas.
    Ref<Camera> cam;
    Ref<Canvas> canvas;
    Ref<RectTransform> canvasRectTransform;
    /// Percent of the screen's height between the banner's edge and the object.
    float offset = 0;
    bool continuousUpdate = false;
    bool respectSafeAreaOnIos = true;
    bool respectSafeAreaOnAndroid = false;
    Vec3 startPos{0};
    float offsetInPixels = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    Task<> PlaceTwice();
    void Place();
    float BannerEdgeY() const;
};

/// Fits its panel to the screen's safe area, less the band that a wanted banner takes.
class BannerSafeArea final : public Component {
public:
    bool respectSafeAreaOnIos = true;
    bool respectSafeAreaOnAndroid = false;
    bool respectSafeArea = false;
    bool continuousUpdtate = false;
    Ref<RectTransform> Panel;
    Rect LastSafeArea;

    void Refresh(bool force);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ApplySafeArea(const Rect& area);

    std::string _name;
};

/// A placeholder rectangle of the banner's height, kept across scene loads.
class DrawDummyBanner final : public Component {
public:
    BannerPosition bannerPosition = BannerPosition::bottom;
    ENUM_Device_Type deviceType = ENUM_Device_Type::Phone;
    Ref<RectTransform> bannerRectTransform;

    /// As the core's, but as though a banner were always wanted.
    static float GetBannerHeightPercent();
    static float GetBannerHeightInPixels();
    static float GetBannerHeightNormalized();

private:
    void OnStart() override { Initialise(); }
    void OnEnable() override { Initialise(); }
    void Initialise();
};

} // namespace Pelko
