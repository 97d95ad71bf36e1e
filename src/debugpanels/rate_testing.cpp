/*
 * Passes each request on to the normal or the bonus rating prompt after logging it, and listens
 * for the message that the bonus prompt succeeded. The observer made at the start is what keeps
 * `giveRateBonus` connected until the panel is destroyed.
 */
#include "debugpanels/rate_testing.h"

#include "rating/bonus_rate_manager.h"
#include "rating/rate_manager.h"
#include "ui/pelko_toast.h"

namespace Pelko {

void RateTesting::OnStart() {
    UpdateLog("Log iniciado");
    // Without a message manager at this moment the panel still opens prompts, but `giveRateBonus`
    // is not called by message.
    if (MessageManager::main())
        _bonusObserver.emplace(BonusRateManager::BonusRateSucessMessageID, Bind(this, &RateTesting::giveRateBonus));
}

void RateTesting::TryToshowRate() {
    // Logged separately because this panel has no engine prefix, so `UpdateLog` writes to the
    // panel only.
    Log::Info("RateTesting TryToshowRate");
    UpdateLog("RateTesting TryToshowRate");
    RateManager::TryToShowRate(0);
}

void RateTesting::TryToshowRate(int level) {
    Log::Info("RateTesting TryToshowRate fromlevel {}", level);
    UpdateLog(fmt::format("RateTesting TryToshowRate  {}", level));
    RateManager::TryToShowRate(level);
}

void RateTesting::TryToshowBonusRate() {
    Log::Info("RateTesting TryToshowBonusRate");
    UpdateLog("RateTesting TryToshowBonusRate");
    BonusRateManager::TryToShowRate(0);
}

void RateTesting::TryToshowBonusRate(int level) {
    Log::Info("RateTesting TryToshowBonusRate fromlevel {}", level);
    UpdateLog(fmt::format("RateTesting TryToshowBonusRate  {}", level));
    BonusRateManager::TryToShowRate(level);
}

void RateTesting::giveRateBonus(const Message&) {
    Log::Info("RateTesting giveRateBonus");
    UpdateLog("RateTesting giveRateBonus");
    if (PelkoToast::Instance())
        PelkoToast::Instance()->ShowMessage("RateTesting giveRateBonus", 3);
}

} // namespace Pelko
