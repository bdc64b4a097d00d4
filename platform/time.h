#pragma once

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Frame time. The frame loop calls BeginFrame once per frame with the real time
// that passed (headless passes a fixed step); everything else only reads.
class Time {
public:
    // The fixed step of the headless loop.
    static constexpr double kHeadlessStep = 1.0 / 60.0;

    // Scaled by the time scale.
    static float DeltaTime();
    static double Now();
    // Real time, regardless of the time scale.
    static float UnscaledDeltaTime();
    static double UnscaledNow();

    static float TimeScale();
    // Negative or non-finite values become 0 (time stands still).
    static void SetTimeScale(float scale);

    // Frames begun since the start (0 before the first frame).
    static long long FrameCount();

    // A negative or non-finite delta counts as no time.
    static void BeginFrame(double realDeltaSeconds);
    // Back to the start: time 0, frame 0, time scale 1.
    static void Reset();
};

// Seconds for measuring intervals; never goes back.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Reads std::chrono::steady_clock.
    virtual double Seconds();
};

// Follows the frame loop's unscaled time, so headless runs measure virtual time.
class VirtualMonotonicClock : public MonotonicClock {
public:
    double Seconds() override;
};

class FakeMonotonicClock : public MonotonicClock {
public:
    explicit FakeMonotonicClock(double seconds = 0.0) : seconds_(seconds) {}
    double Seconds() override { return seconds_; }
    void Set(double seconds) { seconds_ = seconds; }
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_;
};

// Wall-clock date and time, with helpers for the local time zone.
class CalendarClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~CalendarClock() = default;
    // Reads the system's wall clock; one set past what TimePoint holds (about 1677 to 2262)
    // reads as its end.
    virtual TimePoint Now();
    // The time `seconds` and `nanoseconds` after 1970 (UTC), held to what TimePoint holds.
    static TimePoint FromUnix(long long seconds, long nanoseconds = 0);

    // Broken-down local time of Now().
    std::tm LocalNow();
    // Local midnight of today.
    TimePoint Today();

    static std::tm ToLocal(TimePoint t);
    // Inverse of ToLocal (fields out of range are normalised, as by mktime).
    static TimePoint FromLocal(const std::tm& local);
    // Local midnight of the day that holds t.
    static TimePoint LocalMidnight(TimePoint t);
    // Culture-neutral text of a local time: "MM/dd/yyyy HH:mm:ss".
    static std::string FormatInvariant(TimePoint t);
    // Reads text written by FormatInvariant; nullopt when it is not such a text.
    static std::optional<TimePoint> ParseInvariant(const std::string& text);
};

// Starts at `origin` and follows the frame loop's unscaled time (headless runs).
class VirtualCalendarClock : public CalendarClock {
public:
    explicit VirtualCalendarClock(TimePoint origin) : origin_(origin) {}
    TimePoint Now() override;

private:
    TimePoint origin_;
};

class FakeCalendarClock : public CalendarClock {
public:
    explicit FakeCalendarClock(TimePoint now = TimePoint{}) : now_(now) {}
    TimePoint Now() override { return now_; }
    void Set(TimePoint now) { now_ = now; }
    void Advance(std::chrono::system_clock::duration d) { now_ += d; }
    void AdvanceSeconds(double seconds);

private:
    TimePoint now_;
};

// The clocks in use. Both default to the real clocks; a null clock restores the real one.
class Clocks {
public:
    static void SetMonotonic(std::unique_ptr<MonotonicClock> clock);
    static void SetCalendar(std::unique_ptr<CalendarClock> clock);
    static MonotonicClock& Monotonic();
    static CalendarClock& Calendar();
    // Both back to the real clocks.
    static void Reset();
};

}  // namespace platform
