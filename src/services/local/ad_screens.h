#pragma once

#include "engine/ui/elements.h"
#include "services/service.h"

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

/// A "TestBanner" strip over the whole width, with its creative at `creative`; both in pixels from the bottom left.
engine::Ref<Object> ShowTestBanner(const Rect& creative, Color background);

} // namespace services
