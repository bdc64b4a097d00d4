/*
 * Keeps the game's frame time in one static record and hands out two replaceable clocks, one
 * monotonic and one for calendar dates. BeginFrame moves the record forward and the Time getters
 * only read it. The virtual clocks take their time from Time::UnscaledNow, so they stand still
 * between frames and ignore the time scale. Calendar conversions go through the local time zone
 * and stop at the ends of what a TimePoint holds.
 */
#include "platform/time.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// The running sums are doubles so that small frame steps are not lost in a long session. The
// defaults are also what Time::Reset restores.
struct FrameTime {
    double delta = 0.0;
    double now = 0.0;
    double unscaledDelta = 0.0;
    double unscaledNow = 0.0;
    float scale = 1.0f;
    long long frames = 0;
};

FrameTime& State() {
    static FrameTime state;
    return state;
}

// Never left empty: SetMonotonic puts a default clock in place of null, so Monotonic can
// dereference it unchecked. CalendarSlot keeps the same rule.
std::unique_ptr<MonotonicClock>& MonotonicSlot() {
    static std::unique_ptr<MonotonicClock> clock = std::make_unique<MonotonicClock>();
    return clock;
}

std::unique_ptr<CalendarClock>& CalendarSlot() {
    static std::unique_ptr<CalendarClock> clock = std::make_unique<CalendarClock>();
    return clock;
}

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be known to be 1 to 12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Reads `count` decimal digits at text[pos].
bool ReadDigits(const std::string& text, std::size_t pos, int count, int& out) {
    // The caller makes sure that pos + count lies within the text. "07" gives 0, then 0 * 10 + 7 =
    // 7; after a failure out holds the digits read so far.
    out = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

float Time::DeltaTime() {
    return static_cast<float>(State().delta);
}
double Time::Now() {
    return State().now;
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(State().unscaledDelta);
}
double Time::UnscaledNow() {
    return State().unscaledNow;
}
float Time::TimeScale() {
    return State().scale;
}

// Zero, negative, infinite and NaN scales all become 0, which stops scaled time while unscaled
// time runs on. DeltaTime keeps its value until the next BeginFrame.
void Time::SetTimeScale(float scale) {
    State().scale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

long long Time::FrameCount() {
    return State().frames;
}

// A negative or non-finite step counts as 0, so time never runs backwards, yet the frame is still
// counted. A step of 0.02 at scale 0.5 adds 0.02 to unscaled time and 0.01 to scaled time.
void Time::BeginFrame(double realDeltaSeconds) {
    FrameTime& s = State();
    const double real =
        std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;
    s.unscaledDelta = real;
    s.unscaledNow += real;
    s.delta = real * static_cast<double>(s.scale);
    s.now += s.delta;
    ++s.frames;
}

void Time::Reset() {
    State() = FrameTime{};
}

// The epoch of steady_clock is unspecified, so only differences between two readings mean
// anything.
double MonotonicClock::Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double VirtualMonotonicClock::Seconds() {
    return Time::UnscaledNow();
}

CalendarClock::TimePoint CalendarClock::Now() {
    // Not system_clock::now(), whose nanoseconds wrap past 2262 to a date in the past.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return FromUnix(now.tv_sec, now.tv_nsec);
}

CalendarClock::TimePoint CalendarClock::FromUnix(long long seconds, long nanoseconds) {
    using Ticks = TimePoint::duration;
    // One second below the largest whole second leaves room for the nanoseconds added below. With
    // 64-bit nanosecond ticks the maximum is 9223372036 seconds and the limit 9223372035. The
    // checks come before the sum, which could otherwise overflow.
    constexpr long long kLimit =
        std::chrono::duration_cast<std::chrono::seconds>(Ticks::max()).count() - 1;
    if (seconds >= kLimit) return TimePoint(std::chrono::seconds(kLimit));
    if (seconds <= -kLimit) return TimePoint(std::chrono::seconds(-kLimit));
    return TimePoint(std::chrono::duration_cast<Ticks>(std::chrono::seconds(seconds) +
                                                       std::chrono::nanoseconds(nanoseconds)));
}

std::tm CalendarClock::LocalNow() {
    return ToLocal(Now());
}

CalendarClock::TimePoint CalendarClock::Today() {
    return LocalMidnight(Now());
}

std::tm CalendarClock::ToLocal(TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

CalendarClock::TimePoint CalendarClock::FromLocal(const std::tm& local) {
    // mktime normalises the fields it is given and writes them back, so it works on a copy.
    std::tm copy = local;
    copy.tm_isdst = -1;  // let the zone rules decide
    const std::time_t seconds = std::mktime(&copy);
    // The clock's ticks hold about 292 years either side of 1970; a stored date beyond that
    // (year 2, year 9999) stops at the end instead of wrapping.
    using Ticks = TimePoint::duration;
    constexpr auto kLimit =
        std::chrono::duration_cast<std::chrono::seconds>(Ticks::max()).count() - 1;
    // A date in the year 9999 is about 253 billion seconds from 1970, far past the limit of about
    // 9.2 billion, and becomes kLimit.
    const auto clamped = std::clamp<long long>(seconds, -kLimit, kLimit);
    return TimePoint(std::chrono::duration_cast<Ticks>(std::chrono::seconds(clamped)));
}

// Sets the local fields instead of subtracting hours, because a day on which the clocks change is
// not 24 hours long. FromLocal works out daylight saving again for midnight itself.
CalendarClock::TimePoint CalendarClock::LocalMidnight(TimePoint t) {
    std::tm local = ToLocal(t);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    return FromLocal(local);
}

std::string CalendarClock::FormatInvariant(TimePoint t) {
    const std::tm local = ToLocal(t);
    // Large enough for six ints of full width: 66 characters, 5 separators and the terminator make
    // 72.
    char text[80];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1,
                  local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::optional<CalendarClock::TimePoint> CalendarClock::ParseInvariant(const std::string& text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int month, day, year, hour, minute, second;
    if (!ReadDigits(text, 0, 2, month) || !ReadDigits(text, 3, 2, day) ||
        !ReadDigits(text, 6, 4, year) || !ReadDigits(text, 11, 2, hour) ||
        !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it. Without the day check mktime would turn
    // 02/30 into a date in March; here 02/29/2024 passes and 02/29/2023 does not. Digits alone
    // cannot give a negative hour, so upper bounds are enough.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return FromLocal(local);
}

CalendarClock::TimePoint VirtualCalendarClock::Now() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(std::max(0.0, Time::UnscaledNow())));
    // A game started at the end of what the clock holds stays there.
    if (elapsed > TimePoint::max() - origin_) return TimePoint::max();
    // The elapsed time was compared with the room left before this addition, because the sum
    // itself would wrap.
    return origin_ + elapsed;
}

// A negative amount moves the clock back, and anything finer than a clock tick is cut off.
void FakeCalendarClock::AdvanceSeconds(double seconds) {
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

// Null brings back the default clock. The previous clock is destroyed here, so a reference
// obtained from Monotonic must not be kept across this call or Reset.
void Clocks::SetMonotonic(std::unique_ptr<MonotonicClock> clock) {
    MonotonicSlot() = clock ? std::move(clock) : std::make_unique<MonotonicClock>();
}

void Clocks::SetCalendar(std::unique_ptr<CalendarClock> clock) {
    CalendarSlot() = clock ? std::move(clock) : std::make_unique<CalendarClock>();
}

MonotonicClock& Clocks::Monotonic() {
    return *MonotonicSlot();
}
CalendarClock& Clocks::Calendar() {
    return *CalendarSlot();
}

// Restores the clocks only; the frame record has its own Time::Reset.
void Clocks::Reset() {
    SetMonotonic(nullptr);
    SetCalendar(nullptr);
}

}  // namespace platform
