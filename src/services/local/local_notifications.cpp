/*
 * Answers notification calls by recording them, and settles the permission from the device's
 * setting, the answer kept in the preferences, or a prompt drawn as a sheet. RequestPermission
 * hands back a request that is either settled from the start or stays pending until the player
 * taps a choice, when the prompt writes both the preferences and the request. Code that asks for
 * the permission therefore has to look at the request's status again later.
 */
#include "services/local/local_notifications.h"

#include "engine/system/preferences.h"
#include "services/local/sheet.h"

#include <fmt/format.h>

namespace services {
namespace {

using Permission = SimulatedDevice::Notifications::Permission;
using Status = LocalNotifications::PermissionStatus;

/// The player's answer to an earlier prompt, if any.
std::optional<Status> RecordedAnswer() {
    // The -1 stands for a missing key. Just Allowed and Denied count as an answer; with another
    // stored number the player can still be prompted.
    const int setting = Preferences::GetInt(LocalNotifications::permissionSettingKey, -1);
    if (setting == static_cast<int>(Status::Allowed) || setting == static_cast<int>(Status::Denied))
        return static_cast<Status>(setting);
    return std::nullopt;
}

// The stored answer outlives the launch. A device that settled the permission also lands here, so
// if it is later set to ask, it finds this answer and shows no prompt.
void RecordAnswer(Status status) {
    Preferences::SetInt(LocalNotifications::permissionSettingKey, static_cast<int>(status));
}

} // namespace

// The caller sees just Status() through the base class, while the prompt holds the same object and
// writes its field.
class LocalNotificationCenter::Request final : public PermissionRequest {
public:
    PermissionStatus Status() const override { return status; }

    PermissionStatus status = PermissionStatus::RequestPending;
};

void LocalNotificationCenter::RegisterNotificationChannel(const Channel& channel) {
    Record("RegisterNotificationChannel", {{"id", channel.id},
                                           {"name", channel.name},
                                           {"description", channel.description},
                                           {"importance", static_cast<int>(channel.importance)},
                                           {"canShowBadge", channel.canShowBadge}});
}

int LocalNotificationCenter::SendNotification(const Notification& notification, std::string_view channelId) {
    // Ids start at 1 and count up for the life of this object; nothing stores the count.
    const int id = ++_lastId;
    Record("SendNotification", {{"id", id},
                                {"title", notification.title},
                                {"text", notification.text},
                                {"fireTime", FormatDate(notification.fireTime, "%Y-%m-%dT%H:%M:%S")},
                                {"number", notification.number},
                                {"channel", channelId}});
    return id;
}

void LocalNotificationCenter::CancelNotification(int id) {
    Record("CancelNotification", {{"id", id}});
}

void LocalNotificationCenter::CancelAllNotifications() {
    Record("CancelAllNotifications");
}

// The device's own setting wins over a stored answer, which counts only when the device leaves the
// question open. Asking is not recorded.
LocalNotifications::PermissionStatus LocalNotificationCenter::UserPermissionToPost() {
    switch (Device().notifications.permission) {
    case Permission::Allowed: return Status::Allowed;
    case Permission::Denied: return Status::Denied;
    default: return RecordedAnswer().value_or(Status::NotRequested);
    }
}

std::shared_ptr<LocalNotifications::PermissionRequest> LocalNotificationCenter::RequestPermission() {
    Record("RequestPermission");
    auto request = std::make_shared<Request>();
    const Status status = UserPermissionToPost();
    if (status == Status::NotRequested) {
        ShowPrompt(request);
    } else {
        // Settled already, as on a phone that needs no prompt: the request knows its answer from the start.
        RecordAnswer(status);
        request->status = status;
    }
    return request;
}

// The handler shares ownership of the request, so the request lives until the answer even if the
// caller has dropped it.
void LocalNotificationCenter::ShowPrompt(const std::shared_ptr<Request>& request) {
    const auto answer = [this, request](Status status) {
        Record("PermissionAnswered", {{"allowed", status == Status::Allowed}});
        RecordAnswer(status);
        request->status = status;
    };
    ShowSheet({.name = "PermissionPrompt",
               .icon = "icons/bell",
               .title = fmt::format("Allow {} to send you notifications?", Application::Facts().productName),
               .body = "A nudge now and then to come back.",
               .choices = {{"PermissionAllow", "Allow", [=] { answer(Status::Allowed); }},
                           {"PermissionDeny", "Don't allow", [=] { answer(Status::Denied); }}}});
}

} // namespace services
