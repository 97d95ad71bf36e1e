#pragma once

#include "engine/ui/elements.h"
#include "services/service.h"

#include <functional>
#include <string>

// What the ad stand-in draws: a plain, labelled test screen that imitates no network's look.

namespace services {

struct TestAdView {
    engine::Ref<Object> root;
    /// Only on a rewarded ad.
    engine::Ref<Text> countdown;
    engine::Ref<RectTransform> progress;
};

/// A full-screen "TestAd" that takes all input, closed by its "AdCloseButton".
TestAdView ShowTestAd(bool rewarded, std::string placement, Action onClose);

/// Shows the share of the reward's wait that has passed, and what is left of it.
void ShowRewardProgress(const TestAdView& view, double share, double secondsLeft);

/// Where the service has a banner: its creative in density-independent units from the top left of the screen, and
/// how many pixels such a unit takes.
struct BannerFrame {
    Rect creative;
    float density = 1;
};

/// A "TestBanner" strip over the whole width, with its creative where `frame` says. It asks `frame` again at each
/// layout, so it keeps its place and its size in units when the screen changes; and, as the phone's own view does, it
/// takes every press that lands on it.
engine::Ref<Object> ShowTestBanner(std::function<BannerFrame()> frame, Color background);

} // namespace services
