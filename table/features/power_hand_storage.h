#pragma once

#include <chrono>
#include <string>

namespace table {

// The power hand's stored counters and its limits from remote configuration. Every property
// reads and writes the preference store directly, so the counters survive sessions.
class PowerHandStorage {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* UsedCountKey = "PowerHandUsedCount";
    static constexpr const char* IsFirstLaunchKey = "PowerHandIsFirstLaunch";
    static constexpr const char* LastTimePowerHandUsedKey = "LastTimePowerHandUsed";

    // Built-in limits until remote configuration is first ready.
    static inline int UseCount = 2;
    static inline int StartShowRound = 1;
    // Cooldown in seconds: -1 never passes, 0 always passes.
    static inline int TimerInterval = 60;

    // Reads the three limits (defaults 2, 1, 120); runs each time remote values are ready.
    static void SetRemoteData();

    static int UsedCount();
    // Stores and flushes.
    static void SetUsedCount(int value);
    static bool IsFirstLaunch();
    static void SetIsFirstLaunch(bool value);
    // TimePoint::min() when never used or when the stored text does not read.
    static TimePoint LastTimePowerHandUsed();
    static void SetLastTimePowerHandUsed(TimePoint value);

    static void Reset();
    static void Use();

    // The built-in limits again (tests).
    static void RestoreDefaults();
};

}  // namespace table
