/*
 * Tests the frame time in Time, the injected clocks in Clocks and the local-time text of
 * CalendarClock. Time and Clocks are reached through static calls, so what one test sets would
 * carry into the next; the fixture resets them around each test. The virtual clocks are driven by
 * beginning frames, so no test has to sleep. The last test uses only static calendar conversions
 * and needs no fixture.
 */
#include "platform/time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace platform {
namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        Time::Reset();
        Clocks::Reset();
    }
};

TEST_F(TimeTest, FramesAdvanceScaledAndUnscaledTime) {
    struct Case {
        float scale;
        float expectedScale;
    };
    // A scale of -1 is expected to read back as 0, so that case must match the 0 case: real time
    // runs on while scaled time stands still.
    for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 2.0f}, Case{0.0f, 0.0f}, Case{-1.0f, 0.0f}}) {
        SCOPED_TRACE(c.scale);
        Time::Reset();
        Time::SetTimeScale(c.scale);
        EXPECT_EQ(Time::TimeScale(), c.expectedScale);
        for (int i = 0; i < 30; ++i)
            Time::BeginFrame(Time::kHeadlessStep);
        EXPECT_EQ(Time::FrameCount(), 30);
        // 30 steps of 1/60 s add up to 0.5 s of real time; at scale 2 the scaled clock must show
        // 1.0 s.
        EXPECT_NEAR(Time::UnscaledNow(), 0.5, 1e-9);
        EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 60.0, 1e-7);
        EXPECT_NEAR(Time::Now(), 0.5 * c.expectedScale, 1e-9);
        EXPECT_NEAR(Time::DeltaTime(), c.expectedScale / 60.0, 1e-7);
    }
}

TEST_F(TimeTest, BadDeltaCountsAsNoTimeAndResetStartsOver) {
    Time::SetTimeScale(2.0f);
    Time::BeginFrame(0.25);
    // The bad frame is still counted but adds no time, so Now stays at 0.25 * 2 = 0.5.
    Time::BeginFrame(-1.0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.5);
    EXPECT_EQ(Time::FrameCount(), 2);
    Time::Reset();
    EXPECT_EQ(Time::Now(), 0.0);
    EXPECT_EQ(Time::UnscaledNow(), 0.0);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TimeTest, ClocksAreInjectableAndVirtualOnesFollowUnscaledTime) {
    auto fake = std::make_unique<FakeMonotonicClock>(5.0);
    // Ownership moves to Clocks on the next line; this pointer is for use only until another
    // monotonic clock is set.
    FakeMonotonicClock* monotonic = fake.get();
    Clocks::SetMonotonic(std::move(fake));
    monotonic->Advance(1.5);
    EXPECT_EQ(Clocks::Monotonic().Seconds(), 6.5);

    Clocks::SetMonotonic(std::make_unique<VirtualMonotonicClock>());
    const auto origin = CalendarClock::TimePoint{} + std::chrono::hours(24 * 365 * 50);
    Clocks::SetCalendar(std::make_unique<VirtualCalendarClock>(origin));
    Time::SetTimeScale(0.0f);  // the monotonic clock is real time, not game time
    for (int i = 0; i < 120; ++i)
        Time::BeginFrame(Time::kHeadlessStep);
    EXPECT_NEAR(Clocks::Monotonic().Seconds(), 2.0, 1e-9);
    // The tolerance is wider here because system_clock counts whole ticks, so a fractional second
    // may be rounded.
    EXPECT_NEAR(std::chrono::duration<double>(Clocks::Calendar().Now() - origin).count(), 2.0,
                1e-6);

    Clocks::Reset();
    const double a = Clocks::Monotonic().Seconds();
    // A steady clock may return the same value twice, hence "not less" instead of "greater".
    EXPECT_GE(Clocks::Monotonic().Seconds(), a);
}

TEST_F(TimeTest, InvariantTextRoundTripsLocalTime) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so month 1 is February; 2024 is a leap
    // year, which makes the 29th valid.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 1;
    local.tm_mday = 29;
    local.tm_hour = 13;
    local.tm_min = 5;
    local.tm_sec = 9;
    const auto t = CalendarClock::FromLocal(local);
    EXPECT_EQ(CalendarClock::FormatInvariant(t), "02/29/2024 13:05:09");
    EXPECT_EQ(CalendarClock::ParseInvariant("02/29/2024 13:05:09"), t);

    const std::tm midnight = CalendarClock::ToLocal(CalendarClock::LocalMidnight(t));
    EXPECT_EQ(midnight.tm_mday, 29);
    EXPECT_EQ(midnight.tm_hour, 0);
    EXPECT_EQ(midnight.tm_min, 0);

    FakeCalendarClock fake(t);
    fake.AdvanceSeconds(3600.0);
    EXPECT_EQ(fake.LocalNow().tm_hour, 14);
    EXPECT_EQ(CalendarClock::FormatInvariant(fake.Today()), "02/29/2024 00:00:00");
}

TEST_F(TimeTest, ParseRejectsTextThatIsNotAnInvariantTime) {
    // Impossible dates matter as much as bad layout: mktime would quietly turn 02/29/2023 into
    // March 1, so normalising alone cannot reject it.
    for (const std::string text :
         {"", "2/29/2024 13:05:09", "02/30/2024 13:05:09", "02/29/2023 13:05:09",
          "13/01/2024 00:00:00", "01/01/2024 24:00:00", "01/01/2024 12:60:00",
          "01-01-2024 12:00:00", "01/01/2024 12:00:0x", "01/01/2024 12:00:00 "}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CalendarClock::ParseInvariant(text).has_value());
    }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(CalendarTest, DatesBeyondTheClockStopAtItsEnds) {
    // Stored dates of year 2 or 9999 (a hand-edited file) must not wrap around.
    const auto year2 = CalendarClock::ParseInvariant("01/01/0002 00:00:00");
    const auto year2200 = CalendarClock::ParseInvariant("01/01/2200 00:00:00");
    const auto year9999 = CalendarClock::ParseInvariant("12/31/9999 23:59:59");
    const auto year1971 = CalendarClock::ParseInvariant("01/01/1971 00:00:00");
    // Fatal on failure, since the lines below dereference all four.
    ASSERT_TRUE(year2 && year2200 && year9999 && year1971);
    EXPECT_LT(*year2, *year1971);
    EXPECT_GT(*year9999, *year2200);
    // Not an exact year, so a system_clock with a wider range also passes.
    EXPECT_GE(CalendarClock::ToLocal(*year9999).tm_year + 1900, 2262);
}

}  // namespace
}  // namespace platform
