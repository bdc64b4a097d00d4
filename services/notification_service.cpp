/*
 * Wraps LocalNotifications: the constructor registers the channel that Create later puts on each
 * notification, then clears what was pending.
 */
#include "services/notification_service.h"

#include "platform/time.h"

namespace services {

NotificationService::NotificationService() {
    platform::LocalNotifications::Initialize({{kChannelId, kChannelName, kChannelDescription}});
    CancellAllNotifications();
}

void NotificationService::CancellAllNotifications() {
    platform::LocalNotifications::CancelAllNotifications();
}

void NotificationService::SendNotification(const NotificationSetting& setting) {
    // A time already past gives a negative delay and is dropped here, so callers need not check.
    if (setting.delay <= std::chrono::system_clock::duration::zero()) return;
    platform::LocalNotifications::ScheduleNotification(Create(setting));
}

platform::PendingNotification NotificationService::Create(const NotificationSetting& setting) {
    platform::PendingNotification n;
    n.id = setting.id;
    n.badgeNumber = 0;
    n.title = setting.title;
    n.body = setting.body;
    n.channel = kChannelId;
    // The delay becomes a fixed time: 15 minutes at 10:00 fires at 10:15.
    n.fireTime = platform::Clocks::Calendar().Now() + setting.delay;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    return n;
}

}  // namespace services
