#pragma once

namespace foundation {

// Vibration patterns. Desktops have no vibration motor, so a play is only counted; the switch
// lives in the preference "IsHaptic" (absent reads as on, only 1 is on).
class HapticManager {
public:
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
    static void SetIsHaptic(bool value);

    // Does nothing while vibration is off.
    static void Play(HapticTypes type);

    // Plays performed since the last ClearPlayed (tests).
    static int PlayedCount();
    static void ClearPlayed();
};

}  // namespace foundation
