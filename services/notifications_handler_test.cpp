/*
 * Runs the reminder schedule under a settable clock and reads back what the platform holds as
 * pending. A test fills a handler with texts through Make, calls Init or reports leaving, then
 * checks times and titles by position. Positions 0 to 2 are the same-day reminders, 3 to 17 the
 * later days, 18 to 20 the monthly ones, and 21 the quarter-hour one that leaving adds. A change
 * in scheduling order therefore fails here even if every time is right.
 */
#include "services/notifications_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "services/services_test_support.h"

namespace services {
namespace {

using testing::Local;
using TimePoint = std::chrono::system_clock::time_point;

class NotificationsHandlerTest : public testing::ServicesTest {
protected:
    // The texts go in before Init, because Init already draws from them. A title carries its list
    // and index, such as "day3" or "long0", so a test can tell where a text came from and spot a
    // repeat.
    NotificationsHandler* Make(int dailyTexts, int longTexts) {
        auto* handler =
            platform::GameObject::Create("Notifications")->AddComponent<NotificationsHandler>();
        for (int i = 0; i < dailyTexts; ++i)
            handler->textNotifications.push_back({"day" + std::to_string(i), "d"});
        for (int i = 0; i < longTexts; ++i)
            handler->textForLongLostUser.push_back({"long" + std::to_string(i), "l"});
        return handler;
    }
    static std::vector<TimePoint> FireTimes() {
        std::vector<TimePoint> times;
        for (const auto& n : platform::LocalNotifications::Pending())
            times.push_back(n.fireTime);
        return times;
    }
    // Keeps the same order as FireTimes, so one index means the same reminder in both.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& n : platform::LocalNotifications::Pending())
            titles.push_back(n.title);
        return titles;
    }
};

// The delays are 1, 4 and 6 hours. From 20:30 the first falls at 21:30 and stays, while 00:30 and
// 02:30 move to 11:00 and 13:00. A moved reminder lands at 7 plus its delay, hence 8:00 for the
// first one when leaving at 21:30. Leaving at 0:30 moves nothing: 1:30 is still the same day.
TEST_F(NotificationsHandlerTest, SameDayRemindersMoveToTheNextMorningOnlyPastTenAtNight) {
    struct Case {
        int hour, minute;
        std::array<TimePoint, 3> expected;
    };
    const Case cases[] = {
        {10, 0, {Local(2026, 12, 8, 11, 0), Local(2026, 12, 8, 14, 0), Local(2026, 12, 8, 16, 0)}},
        {20,
         30,
         {Local(2026, 12, 8, 21, 30), Local(2026, 12, 9, 11, 0), Local(2026, 12, 9, 13, 0)}},
        {21, 30, {Local(2026, 12, 9, 8, 0), Local(2026, 12, 9, 11, 0), Local(2026, 12, 9, 13, 0)}},
        {0, 30, {Local(2026, 12, 8, 1, 30), Local(2026, 12, 8, 4, 30), Local(2026, 12, 8, 6, 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        clock_->Set(Local(2026, 12, 8, c.hour, c.minute));
        NotificationsHandler* handler = Make(40, 5);
        handler->Init();
        const std::vector<TimePoint> times = FireTimes();
        // 3 same-day, 5 times 3 later-day and 3 monthly reminders make 21. The same count in each
        // pass also shows that nothing piles up from the case before.
        ASSERT_EQ(times.size(), 21u);
        EXPECT_EQ(times[0], c.expected[0]);
        EXPECT_EQ(times[1], c.expected[1]);
        EXPECT_EQ(times[2], c.expected[2]);
        // Five later days from the day after tomorrow, at 8, 13 and 18.
        for (int d = 0; d < 5; ++d)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(
                    times[static_cast<std::size_t>(3 + d * 3 + k)],
                    Local(2026, 12, 10 + d, std::array{8, 13, 18}[static_cast<std::size_t>(k)], 0));
        // The handler is a singleton, so it goes before the next case makes its own.
        platform::Object::DestroyImmediate(handler->gameObject());
    }
}

// Minutes are dropped, so 20:30 gives 20:00, and 23:40 is too late and becomes 10:00. Each month
// is counted from the starting date and cut to the month's length: January 31 gives February 28,
// then March 31 again, not March 28.
TEST_F(NotificationsHandlerTest, LongAbsenceRemindersFallOnCalendarMonthsAtAWakingHour) {
    struct Case {
        TimePoint now;
        std::array<TimePoint, 3> expected;
    };
    const Case cases[] = {
        {Local(2026, 12, 8, 20, 30),
         {Local(2027, 1, 8, 20, 0), Local(2027, 2, 8, 20, 0), Local(2027, 3, 8, 20, 0)}},
        {Local(2026, 12, 8, 23, 40),
         {Local(2027, 1, 8, 10, 0), Local(2027, 2, 8, 10, 0), Local(2027, 3, 8, 10, 0)}},
        {Local(2027, 1, 31, 9, 15),
         {Local(2027, 2, 28, 9, 0), Local(2027, 3, 31, 9, 0), Local(2027, 4, 30, 9, 0)}},
    };
    for (const Case& c : cases) {
        clock_->Set(c.now);
        NotificationsHandler* handler = Make(40, 5);
        handler->Init();
        const std::vector<TimePoint> times = FireTimes();
        ASSERT_EQ(times.size(), 21u);
        EXPECT_EQ(times[18], c.expected[0]);
        EXPECT_EQ(times[19], c.expected[1]);
        EXPECT_EQ(times[20], c.expected[2]);
        platform::Object::DestroyImmediate(handler->gameObject());
    }
}

TEST_F(NotificationsHandlerTest, TextsRepeatOnlyOnceTheirListIsUsedUp) {
    clock_->Set(Local(2026, 12, 8, 20, 30));
    NotificationsHandler* handler = Make(5, 3);
    handler->Init();
    handler->CustomApplicationFocus(false);  // leaving: the schedule again, plus a quarter hour
    const std::vector<std::string> titles = Titles();
    ASSERT_EQ(titles.size(), 22u);
    // 18 everyday reminders: each run of five draws every everyday text once.
    for (std::size_t start = 0; start + 5 <= 15; start += 5) {
        // A set drops repeats, so five entries mean five different texts. Runs line up from index
        // 0 only if the second schedule starts with a full everyday list.
        std::set<std::string> run(titles.begin() + static_cast<long>(start),
                                  titles.begin() + static_cast<long>(start + 5));
        EXPECT_EQ(run.size(), 5u);
    }
    // The three monthly ones are the three long-absence texts; the pool is then empty, so the
    // quarter-hour reminder draws an everyday text.
    std::set<std::string> months(titles.begin() + 18, titles.begin() + 21);
    EXPECT_EQ(months, (std::set<std::string>{"long0", "long1", "long2"}));
    EXPECT_EQ(titles[21].rfind("day", 0), 0u);
    // This one fires first of all yet sits last, so positions do not follow fire time.
    EXPECT_EQ(FireTimes()[21], Local(2026, 12, 8, 20, 45));
}

TEST_F(NotificationsHandlerTest, LeavingKeepsTheScheduleOnDiskAndComingBackCancelsIt) {
    NotificationsHandler* handler = Make(8, 4);
    handler->CustomApplicationFocus(false);  // before Init: ignored
    EXPECT_TRUE(platform::LocalNotifications::Pending().empty());
    handler->Init();
    handler->OnApplicationPause(true);
    // Init had already made 21 pending; 22 rather than 43 shows that leaving replaces the
    // schedule.
    EXPECT_EQ(platform::LocalNotifications::Pending().size(), 22u);
    // Read without a Flush, so pausing itself must have written the file. A missing file reads as
    // empty text and fails both searches.
    const std::string file =
        platform::Files::ReadText(data_.path() / "notifications.json").value_or("");
    EXPECT_NE(file.find("\"Drumlow\""), std::string::npos);
    EXPECT_NE(file.find("\"icon_0\""), std::string::npos);

    handler->OnApplicationPause(false);
    EXPECT_TRUE(platform::LocalNotifications::Pending().empty());
    platform::LocalNotifications::Flush();
    // Memory is dropped and set up again, so the last check depends on what the file holds.
    platform::LocalNotifications::Reset();
    platform::LocalNotifications::Initialize({});
    EXPECT_TRUE(platform::LocalNotifications::Pending().empty()) << "the file was emptied too";
}

}  // namespace
}  // namespace services
