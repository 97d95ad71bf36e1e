#pragma once

#include "core/messaging/message_manager.h"
#include "debugpanels/test_panel.h"

#include <optional>

namespace Pelko {

/// The rating panel: asks both rating prompts, and shows a toast when the bonus prompt reports a star.
class RateTesting final : public TestPanel {
public:
    RateTesting() : TestPanel({.stampsTime = false, .enginePrefix = ""}) {}

    void TryToshowRate();
    void TryToshowRate(int level);
    void TryToshowBonusRate();
    void TryToshowBonusRate(int level);
    void giveRateBonus(const Message& message);

private:
    void OnStart() override;
    void OnDestroy() override { _bonusObserver.reset(); }

    std::optional<Observation> _bonusObserver;
};

} // namespace Pelko
