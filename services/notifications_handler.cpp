/*
 * Plans reminders for a player who is away: within the next day or so, on the following days and
 * months ahead. Losing focus or pausing rebuilds the whole plan, and returning cancels it.
 * ShowNotification draws a random text from actualNotificationsList, a shared pool refilled only
 * when empty, and passes it to the service. Init must run first, as the scheduling depends on
 * isInitialized_.
 */
#include "services/notifications_handler.h"

#include <algorithm>
#include <ctime>

#include "platform/local_notifications.h"
#include "platform/random.h"
#include "platform/time.h"

namespace services {

namespace {

using Clock = std::chrono::system_clock;

// month0 counts from 0, so 1 is February: 29 days in 2000 and 2024, 28 in 1900.
int DaysInMonth(int year, int month0) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month0 == 1 && leap ? 29 : kDays[month0];
}

// The local date of `base` moved by `days`, at hour:00:00.
Clock::time_point AtHour(const std::tm& base, int days, int hour) {
    std::tm t = base;
    t.tm_mday += days;
    t.tm_hour = hour;
    t.tm_min = 0;
    t.tm_sec = 0;
    // -1 leaves daylight saving to be worked out for the new date instead of copied from base.
    t.tm_isdst = -1;
    return platform::CalendarClock::FromLocal(t);
}

}  // namespace

void NotificationsHandler::Init() {
    isInitialized_ = false;
    notificationService = std::make_unique<NotificationService>();
    isInitialized_ = true;
    ScheduleNotifications();
}

void NotificationsHandler::ScheduleNotifications() {
    if (!isInitialized_) return;
    const Clock::time_point now = platform::Clocks::Calendar().Now();
    const std::tm local = platform::CalendarClock::ToLocal(now);

    notificationService->CancellAllNotifications();

    const Clock::time_point tonight = AtHour(local, 0, 22);
    for (int h : delayHourForNotification) {
        const Clock::duration hours = std::chrono::hours(h);
        // At 21:00 an h of 3 passes 22:00 and moves to 3 - 1 + 8 = 10:00 tomorrow, while an h of 1
        // lands exactly on 22:00 and stays.
        if (now + hours > tonight) {
            // Too late to disturb: the next morning instead, keeping the spacing.
            ShowNotification(TypeNotification::Daily, AtHour(local, 1, h - 1 + 8) - now);
        } else {
            ShowNotification(TypeNotification::Daily, hours);
        }
    }

    // Starts at day 2, as day 1 is left to the reminders moved above.
    for (int d = 2; d < 2 + countRepeatDays; ++d)
        for (int hour : nextDaysNotifications)
            ShowNotification(TypeNotification::Daily, AtHour(local, d, hour) - now);

    // Leftover daily texts would otherwise be used up first for the monthly reminders.
    actualNotificationsList.clear();

    for (int m : delayMonthForNotification) {
        // Calendar months ahead; a day past the target month's end becomes its last day.
        std::tm t = local;
        // November is 10, so 3 months ahead gives 13: one year on and month 1, February, where day
        // 31 becomes 28 or 29.
        const int months = t.tm_mon + m;
        t.tm_year += months / 12;
        t.tm_mon = months % 12;
        t.tm_mday = std::min(t.tm_mday, DaysInMonth(t.tm_year + 1900, t.tm_mon));
        const int hour = (local.tm_hour >= 8 && local.tm_hour <= 22) ? local.tm_hour : 10;
        ShowNotification(TypeNotification::Months, AtHour(t, 0, hour) - now);
    }
}

void NotificationsHandler::ShowNotification(TypeNotification type, Clock::duration delay) {
    if (!isInitialized_) return;
    if (actualNotificationsList.empty()) {
        const auto& source =
            type == TypeNotification::Daily ? textNotifications : textForLongLostUser;
        actualNotificationsList = source;
    }
    if (actualNotificationsList.empty()) return;
    const int index = platform::Random::Range(0, static_cast<int>(actualNotificationsList.size()));
    const NotificationArray& entry = actualNotificationsList[static_cast<std::size_t>(index)];
    NotificationSetting setting;
    setting.id = index;
    setting.title = entry.title;
    setting.body = entry.text;
    setting.delay = delay;
    notificationService->SendNotification(setting);
    // entry refers into this list, so the erase comes after its last use. A drawn entry returns
    // only once the pool is refilled.
    actualNotificationsList.erase(actualNotificationsList.begin() + index);
}

void NotificationsHandler::CustomApplicationFocus(bool focus) {
    if (!isInitialized_) return;
    if (!focus) {
        ScheduleNotifications();
        // Comes after ScheduleNotifications, which cancels everything pending.
        ShowNotification(TypeNotification::Daily, std::chrono::minutes(15));
        // Leaving may be the last thing the program does: the schedule must be on disk now.
        platform::LocalNotifications::Flush();
    } else {
        notificationService->CancellAllNotifications();
    }
}

void NotificationsHandler::OnApplicationPause(bool paused) {
    CustomApplicationFocus(!paused);
}

}  // namespace services
