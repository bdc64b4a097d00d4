#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/i_essential_service.h"
#include "foundation/singleton.h"
#include "services/notification_service.h"

namespace services {

// One reminder text (scene data).
struct NotificationArray {
    std::string title;
    std::string text;
};

// The start-up module "Notifications": while the player is away, reminders are pending: three
// within hours of leaving (moved to the next morning past 22:00), three a day on five later
// days, one a month for three months, and one a quarter of an hour after leaving. Texts are
// drawn without repeats until a list is used up. Coming back cancels them all.
class NotificationsHandler : public foundation::Singleton<NotificationsHandler>,
                             public foundation::IEssentialService {
public:
    enum class TypeNotification { Daily = 0, Months = 1 };

    // Scene data.
    std::vector<NotificationArray> textNotifications;
    std::vector<NotificationArray> textForLongLostUser;

    // Fixed values.
    const std::array<int, 3> delayHourForNotification{1, 4, 6};
    const int countRepeatDays = 5;
    const std::array<int, 3> nextDaysNotifications{8, 13, 18};
    const std::array<int, 3> delayMonthForNotification{1, 2, 3};

    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Notifications"; }
    void Init() override;

    void ScheduleNotifications();
    void ShowNotification(TypeNotification type, std::chrono::system_clock::duration delay);
    // Leaving reschedules everything (plus the quarter-hour reminder); coming back cancels.
    void CustomApplicationFocus(bool focus);

    void OnApplicationPause(bool paused) override;

    // The texts still to draw (tests).
    const std::vector<NotificationArray>& ActualNotificationsList() const {
        return actualNotificationsList;
    }

private:
    std::vector<NotificationArray> actualNotificationsList;
    std::unique_ptr<NotificationService> notificationService;
    bool isInitialized_ = false;
};

}  // namespace services
