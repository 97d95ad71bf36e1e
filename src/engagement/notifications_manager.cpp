/*
 * Registers a notification channel, obtains permission and plans the come-back reminders.
 * NotificationsManager::Initialize comes first: it builds the back-end, then either asks for
 * permission or goes straight to Init, which clears what was planned and plans each reminder
 * again. Init dereferences that back-end, so it must not be called earlier.
 */
#include "engagement/notifications_manager.h"

#include "engine/system/preferences.h"

namespace Pelko {

using services::LocalNotifications;
using Status = LocalNotifications::PermissionStatus;

namespace {

const NotificationsSettings defaultSettings;

} // namespace

// Sets platformCenter, which the forwarding methods dereference, so it has to run before them.
Task<bool> GameNotificationsManager::Init() {
    platformCenter = std::make_unique<AndroidCenter>();
    return platformCenter->Initialize();
}

Task<bool> GameNotificationsManager::AndroidCenter::Initialize() {
    // Android does not show a notification whose channel is unregistered, so this comes before any
    // scheduling; channel_id links the two.
    LocalNotifications::Get().RegisterNotificationChannel({.id = std::string(channel_id),
                                                           .name = "Come Back Notifications Channel",
                                                           .description = "Come Back to Game notifications",
                                                           .group = "",
                                                           .importance = LocalNotifications::Importance::Default,
                                                           .canBypassDnd = false,
                                                           .canShowBadge = true,
                                                           .enableLights = false,
                                                           .enableVibration = false,
                                                           .lockScreenVisibility = 0});
    return Task<bool>::Completed(true);
}

void GameNotificationsManager::AndroidCenter::CancelAllNotifications() {
    LocalNotifications::Get().CancelAllNotifications();
}

void GameNotificationsManager::AndroidCenter::ScheduleNotification(std::string ID, int seconds, std::string title,
                                                                   std::string body) {
    LocalNotifications& notifications = LocalNotifications::Get();
    // The platform knows a notification by its own number, so the old one is cancelled by that
    // before a new one is sent. The map lives in memory and lacks what an earlier run planned;
    // NotificationsManager::Init removes that by cancelling everything.
    if (const auto planned = ScheduledIDs.find(ID); planned != ScheduledIDs.end()) {
        notifications.CancelNotification(planned->second);
        ScheduledIDs.erase(planned);
    }
    const DateTime fireTime = Time::LocalNow() + std::chrono::seconds(seconds);
    const LocalNotifications::Notification notification{
        .title = std::move(title), .text = std::move(body), .fireTime = fireTime, .number = 1};
    ScheduledIDs[ID] = notifications.SendNotification(notification, channel_id);
    if (Application::IsDebugBuild())
        Log::Info("[PELKO.DEBUG] Notificatión {} planificada para {}", ID,
                  DateText(fireTime, Application::Device().culture));
}

Task<bool> NotificationsManager::Initialize(Ref<PelkoSettings> settings) {
    _settings = settings;
    Log::Info("PELKO :: Startup NotificationsManager Start {}", Time::SinceStartup());
    if (!settings->LoadNotificationsModule)
        co_return false;
    _initTask = {};
    _gameNotificationsManager = std::make_unique<GameNotificationsManager>();
    const bool started = co_await _gameNotificationsManager->Init();
    if (!started)
        co_return false;

    const int setting = Preferences::GetInt(LocalNotifications::permissionSettingKey, -1);
    const Status status = LocalNotifications::Get().UserPermissionToPost();
    Log::Info("PELKO: NotificationsManager prefs_post :: {} // UserPermissionToPost {}", setting, ToString(status));
    // Asks when no answer is stored, where GetInt falls back to -1, or when the platform reports
    // that none was requested. After a stored refusal nothing is planned, yet the module still
    // starts with true.
    if (setting == -1 || status == Status::NotRequested) {
        const Task<> asking = StartRoutine(RequestNotificationPermission());
        co_await asking;
    } else if (status == Status::Allowed) {
        Init();
    }
    _initTask.Complete(true);
    co_return co_await _initTask.GetTask();
}

Task<> NotificationsManager::RequestNotificationPermission() {
    const std::shared_ptr<LocalNotifications::PermissionRequest> request =
        LocalNotifications::Get().RequestPermission();
    // Polls once a frame; the shared pointer keeps the request alive while the routine is
    // suspended.
    while (request->Status() == Status::RequestPending)
        co_await NextFrame();
    Log::Info("Pelko:NotificationsManager RequestNotificationPermission Permission : {}", ToString(request->Status()));
    if (request->Status() == Status::Allowed)
        Init();
}

const std::vector<Notification>& NotificationsManager::ReminderNotifications() const {
    const Ref<NotificationsSettings>& asset = _settings ? _settings->notificationsSettings : nullptr;
    // Refers to the list inside the asset or the defaults, not to a copy, so the reference is good
    // for as long as its owner lives.
    return (asset ? *asset : defaultSettings).ReminderNotifications;
}

void NotificationsManager::Init() {
    // A debug build counts an hour as 5 seconds: a reminder of 24 hours comes after 120 seconds
    // instead of 86400.
    const int secondsPerHour = Application::IsDebugBuild() ? 5 : 3600;
    // Without this, reminders planned at an earlier start would still fire although the player has
    // come back.
    _gameNotificationsManager->platformCenter->CancelAllNotifications();
    for (const Notification& reminder : ReminderNotifications()) {
        const std::string title = reminder.Title.empty() ? Application::Facts().productName : reminder.Title;
        _gameNotificationsManager->platformCenter->ScheduleNotification(reminder.ID, reminder.Hours * secondsPerHour,
                                                                        title, reminder.Text);
    }
}

} // namespace Pelko
