#pragma once

#include "core/pelko.h"

#include <array>
#include <optional>

namespace Pelko {

/// Fits the element on its object to the screen's safe area, once, when it is created.
class SafeArea final : public Component {
public:
    enum class SimDevice { None, iPhoneX };

    /// Acts only on the editor platform.
    SimDevice Sim = SimDevice::None;
    /// As fractions of the screen: portrait, then landscape.
    std::array<Rect, 2> NSA_iPhoneX{Rect{0, 102.0f / 2436, 1, 2202.0f / 2436},
                                    Rect{132.0f / 2436, 63.0f / 1125, 2172.0f / 2436, 1062.0f / 1125}};
    /// Lets the element reach the screen's bottom edge.
    bool isBottomPanel = false;

    void Refresh();

private:
    void OnCreate() override;
    Rect GetSafeArea() const;
    void Apply(const Rect& area);

    Ref<RectTransform> _panel;
    Rect _lastSafeArea;
};

/// Latches the first activator's notch flag for the run, and removes its object.
class iPhoneXActivator final : public Component {
public:
    static inline RunLocal<std::optional<bool>> iphoneXTest;
    static constexpr float topMarginInPixels = 60;
    static constexpr bool deviceIsIphoneX() { return false; }

    bool test = true;

private:
    void OnCreate() override;
};

class AdjustCameraToScreen final : public Component {};

} // namespace Pelko
