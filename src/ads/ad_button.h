#pragma once

#include "core/util/small_components.h"

namespace Pelko {

/// Shows its object only while a rewarded video can be shown, asking every 0.2 s of game time. It goes on asking
/// while the object is hidden, so the button comes back once a video is ready.
class AdButton final : public Component {
public:
    static constexpr float pollSeconds = 0.2f;

private:
    void OnStart() override { Poll(); }
    Task<> Poll();
};

/// For a debug panel's button: opens the active ad network's test screen.
class AdvertisementTestAction final : public DebugOnlyObject {
public:
    void ShowMediationTest(int index);
};

} // namespace Pelko
