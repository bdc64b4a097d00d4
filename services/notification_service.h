#pragma once

#include <chrono>
#include <string>

#include "platform/local_notifications.h"

namespace services {

// One reminder to schedule: `delay` from now.
struct NotificationSetting {
    int id = 0;
    std::string title;
    std::string body;
    std::chrono::system_clock::duration delay{};
};

// The game's side of the device's notification centre: one channel, set up (with every
// pending notification cancelled) when constructed.
class NotificationService {
public:
    static constexpr const char* kChannelId = "Drumlow";
    static constexpr const char* kChannelName = "Default Game Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";

    NotificationService();

    void CancellAllNotifications();
    // Skips a delay of zero or less.
    void SendNotification(const NotificationSetting& setting);
    static platform::PendingNotification Create(const NotificationSetting& setting);
};

}  // namespace services
