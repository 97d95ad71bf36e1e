#pragma once

#include "services/local/stand_in.h"
#include "services/local_notifications.h"

namespace services {

/// Keeps no notification: it records each call. The device's setting answers the permission, and "ask" draws the
/// prompt, whose answer it then keeps the way the phone does.
class LocalNotificationCenter final : public LocalNotifications, public StandIn {
public:
    explicit LocalNotificationCenter(std::shared_ptr<Surroundings> surroundings)
        : StandIn(surroundings, "notifications") {}

    void RegisterNotificationChannel(const Channel& channel) override;
    int SendNotification(const Notification& notification, std::string_view channelId) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    PermissionStatus UserPermissionToPost() override;
    std::shared_ptr<PermissionRequest> RequestPermission() override;

private:
    class Request;

    void ShowPrompt(const std::shared_ptr<Request>& request);

    int _lastId = 0;
};

} // namespace services
