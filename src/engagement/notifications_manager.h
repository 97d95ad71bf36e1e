#pragma once

#include "core/restricted_behaviour.h"
#include "core/settings/pelko_settings.h"
#include "services/local_notifications.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Pelko {

/// The phone's notifications behind the one back-end that the game has.
class GameNotificationsManager {
public:
    /// A platform's notification centre.
    class PlatformCenter {
    public:
        virtual ~PlatformCenter() = default;
        virtual Task<bool> Initialize() = 0;
        virtual void CancelAllNotifications() = 0;
        /// Planning an ID again replaces what was planned under it.
        virtual void ScheduleNotification(std::string ID, int seconds, std::string title, std::string body) = 0;
    };

    class AndroidCenter final : public PlatformCenter {
    public:
        static constexpr std::string_view channel_id = "comeback_channel_id";

        Task<bool> Initialize() override;
        void CancelAllNotifications() override;
        void ScheduleNotification(std::string ID, int seconds, std::string title, std::string body) override;

        /// The platform's id of each reminder planned in this run.
        std::map<std::string, int, std::less<>> ScheduledIDs;
    };

    Task<bool> Init();
    void CancelAllNotifications() { platformCenter->CancelAllNotifications(); }
    void ScheduleNotification(std::string ID, int seconds, std::string title, std::string body) {
        platformCenter->ScheduleNotification(std::move(ID), seconds, std::move(title), std::move(body));
    }

    std::unique_ptr<PlatformCenter> platformCenter;
};

/// Plans the come-back reminders anew at every start, once the player allows notifications, so that someone who
/// keeps playing never sees one.
class NotificationsManager final : public RestrictedBehaviour {
public:
    const std::vector<Notification>& ReminderNotifications() const;

    /// Cancels everything, and plans every reminder from now.
    void Init();
    /// Shows the permission prompt and waits for the player's answer.
    Task<> RequestNotificationPermission();

private:
    Task<bool> Initialize(Ref<PelkoSettings> settings) override;

    Ref<PelkoSettings> _settings;
    std::unique_ptr<GameNotificationsManager> _gameNotificationsManager;
    CompletionSource<bool> _initTask;
};

} // namespace Pelko
