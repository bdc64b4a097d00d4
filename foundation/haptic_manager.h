#pragma once

namespace foundation {

// Vibration patterns, played through the haptics library when vibration is
// switched on. The switch is the preference "IsHaptic" (absent reads as on;
// only 1 is on). It holds no state of its own, so every caller reaches it
// directly.
class HapticManager {
public:
    // The haptics library's pattern types, in its order.
    enum class HapticTypes {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact,
        None
    };

    static constexpr const char* kIsHapticKey = "IsHaptic";

    static bool IsHaptic();
    // Stores 1 or 0.
    static void SetIsHaptic(bool value);

    // Plays the pattern (no fallback to a plain vibration, no controller rumble);
    // nothing while vibration is off.
    static void Play(HapticTypes type);

    // Plays performed since the last ClearPlayed (tests).
    static int PlayedCount();
    static void ClearPlayed();
};

}  // namespace foundation
