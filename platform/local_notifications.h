#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// A channel notifications are posted on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// One notification to show at a local time.
struct PendingNotification {
    int id = 0;
    int badgeNumber = 0;
    std::string title;
    std::string body;
    std::string channel;
    std::chrono::system_clock::time_point fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

// Local stand-in for the device's notification centre. The desktop has none we can rely on,
// so the schedule is kept in notifications.json in the data folder and each notification
// scheduled is logged with what it would show. Every notification scheduled stays pending,
// whatever its id: the game's ids are not unique within one schedule.
class LocalNotifications {
public:
    // Registers the channels (replacing earlier ones) and loads what the file holds.
    static void Initialize(const std::vector<NotificationChannel>& channels);
    static bool IsInitialized();
    static void CancelAllNotifications();
    // Schedules on `channel` (the first channel when empty); ignored before Initialize.
    static void ScheduleNotification(const PendingNotification& notification);
    // Pending notifications in the order they were scheduled.
    static const std::vector<PendingNotification>& Pending();
    static const std::vector<NotificationChannel>& Channels();

    // Writes the schedule now (it is otherwise written on the next frame after a change).
    static void Flush();
    // Tests: the file to use (empty: notifications.json in the data folder).
    static void SetPath(std::filesystem::path path);
    static std::filesystem::path Path();
    static void Reset();
};

}  // namespace platform
