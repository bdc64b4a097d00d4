/*
 * Keeps the power hand's use counter, a launch flag and the time of last use in the preference
 * store. Setters write and save at once, and getters read the store again on each call, so no copy
 * can go stale. Use and Reset go through SetUsedCount and so are saved and logged too.
 */
#include "table/features/power_hand_storage.h"

#include <optional>

#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/time.h"

namespace table {

int PowerHandStorage::UsedCount() {
    const int count = platform::PlayerPrefs::GetInt(UsedCountKey, 0);
    platform::Log::Info("QIRA-201 [PowerHandStorage] GET: " + std::to_string(count) + "/" +
                        std::to_string(UseCount));
    return count;
}

void PowerHandStorage::SetUsedCount(int value) {
    platform::Log::Info("QIRA-201 [PowerHandStorage] SET: " + std::to_string(value));
    platform::PlayerPrefs::SetInt(UsedCountKey, value);
    platform::PlayerPrefs::Save();
}

// A missing key reads as 0, so this is false until SetIsFirstLaunch(true) has stored 1.
bool PowerHandStorage::IsFirstLaunch() {
    return platform::PlayerPrefs::GetInt(IsFirstLaunchKey, 0) == 1;
}

void PowerHandStorage::SetIsFirstLaunch(bool value) {
    platform::PlayerPrefs::SetInt(IsFirstLaunchKey, value ? 1 : 0);
    platform::PlayerPrefs::Save();
}

PowerHandStorage::TimePoint PowerHandStorage::LastTimePowerHandUsed() {
    const std::string text = platform::PlayerPrefs::GetString(LastTimePowerHandUsedKey, "");
    if (text.empty()) return TimePoint::min();
    const std::optional<TimePoint> parsed = platform::CalendarClock::ParseInvariant(text);
    return parsed ? *parsed : TimePoint::min();
}

void PowerHandStorage::SetLastTimePowerHandUsed(TimePoint value) {
    platform::PlayerPrefs::SetString(LastTimePowerHandUsedKey,
                                     platform::CalendarClock::FormatInvariant(value));
    platform::PlayerPrefs::Save();
}

void PowerHandStorage::Reset() {
    SetUsedCount(0);
}

// Adds one without checking UseCount; the limit is the caller's to test.
void PowerHandStorage::Use() {
    SetUsedCount(UsedCount() + 1);
}

// Restores the fields' initial values, so the interval is 60 here, not the remote fallback of 120.
void PowerHandStorage::RestoreDefaults() {
    UseCount = 2;
    StartShowRound = 1;
    TimerInterval = 60;
}

}  // namespace table
