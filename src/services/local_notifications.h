#pragma once

#include "engine/system/date_time.h"
#include "services/service.h"

#include <memory>
#include <string>
#include <string_view>

namespace services {

/// The phone's local notifications: channels, planned notifications and the permission to post them.
class LocalNotifications : public Service<LocalNotifications> {
public:
    enum class PermissionStatus {
        NotRequested,
        Allowed,
        Denied,
        DeniedDontAskAgain,
        RequestPending,
        NotificationsBlockedForThisApp
    };

    enum class Importance { None, Low = 2, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        std::string group;
        Importance importance = Importance::Default;
        bool canBypassDnd = false;
        bool canShowBadge = true;
        bool enableLights = false;
        bool enableVibration = false;
        int lockScreenVisibility = 0;
    };

    struct Notification {
        std::string title;
        std::string text;
        /// The device's local date and time.
        DateTime fireTime;
        int number = 0;
    };

    /// One showing of the platform's permission prompt.
    class PermissionRequest {
    public:
        virtual ~PermissionRequest() = default;
        /// `RequestPending` until the player has answered.
        virtual PermissionStatus Status() const = 0;
    };

    /// The package's own record of the player's answer, in the engine's preferences: a `PermissionStatus`, or
    /// absent before the first answer.
    static constexpr std::string_view permissionSettingKey = "notifications.permission";

    virtual void RegisterNotificationChannel(const Channel& channel) = 0;
    /// Answers the notification's id.
    virtual int SendNotification(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelNotification(int id) = 0;
    /// Removes every planned and shown notification of the app.
    virtual void CancelAllNotifications() = 0;
    virtual PermissionStatus UserPermissionToPost() = 0;
    /// Shows the prompt when the player has yet to answer it.
    virtual std::shared_ptr<PermissionRequest> RequestPermission() = 0;
};

constexpr std::string_view ToString(LocalNotifications::PermissionStatus status) {
    constexpr std::string_view names[] = {"NotRequested",       "Allowed",        "Denied",
                                          "DeniedDontAskAgain", "RequestPending", "NotificationsBlockedForThisApp"};
    return names[static_cast<int>(status)];
}

} // namespace services
