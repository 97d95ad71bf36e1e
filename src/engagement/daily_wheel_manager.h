#pragma once

#include "core/messaging/message_ids.h"
#include "core/restricted_behaviour.h"
#include "core/settings/pelko_settings.h"
#include "core/singleton.h"
#include "ui/dialog_slot.h"

#include <string>
#include <string_view>

namespace Pelko {

class DailyWheel;

/// Keeps the time of the last spin of the daily wheel, and opens the wheel's dialog. A spin is there once a day.
class DailyWheelManager final : public RestrictedBehaviour, public Singleton<DailyWheelManager> {
public:
    static constexpr std::string_view GrantDailyPriceMessageID = MessageID::GrantPrice;
    static constexpr std::string_view PlayerPrefLastDailyDate = "PELKO_LastDailyDate";
    static constexpr Ticks timeBetweenSpins = std::chrono::hours(24);

    /// Opens the dialog, whether or not a spin is there. False without a module, or while it is open.
    static bool ShowDaily();
    /// Opens the dialog only when the module is on and a spin is there.
    static bool TryToShowDaily();

    bool CanSpinDaily() const { return nextSpin() < Time::UtcNow(); }
    /// The time left to the next spin as "hh:mm:ss", whole days left out.
    std::string GetTimeToNextSpin() const;
    DateTime nextSpin() const { return lastDailyDate + timeBetweenSpins; }
    /// A spin is made now.
    void SetLastDailyDate();
    /// The stored time of the last spin; a fresh install, or a time that cannot be read, has it a day and an hour
    /// back, so that a spin is there at once.
    static DateTime GetLastDailyDate();

    /// Announces the prize on the bus; whoever grants it observes that.
    void ShoutPrice(const DailyWheelReward& reward);
    void HidePopup() { _slot.Hide(); }
    void closeEvent() { HidePopup(); }

    /// Until the dialog has faded out, or is destroyed in any other way.
    bool isOpened() const { return _slot.IsOpen(); }
    const Ref<Object>& dialog() const { return _slot.dialog(); }

    /// A wheel view that nothing here assigns.
    Ref<DailyWheel> dailyPopup;
    DateTime lastDailyDate = earliestDate;

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;
    void OnCreate() override { ClaimInstance(); }

    bool launchForm();

    Ref<PelkoSettings> _settings;
    DialogSlot _slot;
    CompletionSource<bool> _initTask;
};

} // namespace Pelko
