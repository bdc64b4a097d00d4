#pragma once

#include <cstddef>
#include <deque>

namespace platform {

// The haptics library's pattern types, in its order.
enum class HapticPatterns {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};
const char* HapticPatternName(HapticPatterns pattern);

// Local stand-in for the haptics library: a desktop has no vibration motor, so each impact is
// recorded (tests and the session read it back).
class Haptics {
public:
    struct Impact {
        HapticPatterns pattern;
        double time;  // unscaled seconds
    };
    // No fallback to a plain vibration, no controller rumble: the record is all there is.
    static void PlayPreset(HapticPatterns pattern);
    static constexpr std::size_t kMaxRecords = 1024;
    // The latest impacts, oldest first.
    static const std::deque<Impact>& Played();
    static long long PlayCount();
    static void Clear();
};

}  // namespace platform
