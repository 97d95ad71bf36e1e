/*
 * Decides from one stored date whether a spin is there, and opens the wheel's dialog in a single
 * slot. Initialize loads that date. When the wheel comes to rest it calls SetLastDailyDate, which
 * starts the next 24 hours, and then ShoutPrice, which posts the prize for others to grant.
 */
#include "engagement/daily_wheel_manager.h"

#include "core/messaging/message_manager.h"
#include "core/prefs/stored.h"
#include "engine/render/camera.h"

#include <fmt/format.h>

namespace Pelko {

Task<bool> DailyWheelManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    if (!settings->LoadDailyManager)
        co_return false;
    _initTask = {};
    lastDailyDate = GetLastDailyDate();
    _initTask.Complete(true);
    co_return co_await _initTask.GetTask();
}

bool DailyWheelManager::ShowDaily() {
    return Instance() && Instance()->launchForm();
}

bool DailyWheelManager::TryToShowDaily() {
    const Ref<DailyWheelManager>& manager = Instance();
    // Initialize keeps the settings even when the module is switched off, so the switch is tested
    // again here.
    return manager && manager->_settings && manager->_settings->LoadDailyManager && manager->CanSpinDaily() &&
           manager->launchForm();
}

std::string DailyWheelManager::GetTimeToNextSpin() const {
    // The callers ask while the next spin lies ahead; past that moment abs would give the time
    // since it. 3725 seconds read "01:02:05".
    const auto left = std::chrono::abs(Time::UtcNow() - nextSpin());
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void DailyWheelManager::SetLastDailyDate() {
    Stored::SetDate(PlayerPrefLastDailyDate, Time::UtcNow());
    // Read back from the store, so that memory holds the value that a later start will load.
    lastDailyDate = GetLastDailyDate();
}

DateTime DailyWheelManager::GetLastDailyDate() {
    if (const std::optional<DateTime> stored = Stored::Date(PlayerPrefLastDailyDate))
        return *stored;
    // 25 hours back puts nextSpin an hour into the past, so CanSpinDaily holds.
    Stored::SetDate(PlayerPrefLastDailyDate, Time::UtcNow() - timeBetweenSpins - std::chrono::hours(1));
    return Stored::Date(PlayerPrefLastDailyDate).value();
}

void DailyWheelManager::ShoutPrice(const DailyWheelReward& reward) {
    MessageManager::Post(GrantDailyPriceMessageID, this, Dictionary{{"reward", reward}});
}

bool DailyWheelManager::launchForm() {
    if (isOpened())
        return false;
    const Ref<DailyWheelSettings> settings = _settings ? _settings->dailyWheelSettings : nullptr;
    if (!settings || !settings->dailyDialog) {
        Log::Error("Pelko: The daily wheel's settings name no dialog template.");
        return false;
    }
    Object& shown = _slot.Open(*settings->dailyDialog);
    if (const Ref<Canvas> canvas = shown.Get<Canvas>()) {
        canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = Camera::Main();
    }
    return true;
}

} // namespace Pelko
