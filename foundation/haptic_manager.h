#pragma once

#include "foundation/i_local_singleton.h"
#include "foundation/singleton.h"

namespace foundation {

// Vibration patterns, played through the haptics library when vibration is switched on. The
// switch is the preference "IsHaptic" (absent reads as on; only 1 is on). One per table design,
// like the sound manager; callers reach it through Instance().
class HapticManager : public Singleton<HapticManager>, public ILocalSingleton {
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

    bool IsHaptic() const;
    // Stores 1 or 0.
    void SetIsHaptic(bool value);

    // Plays the pattern (no fallback to a plain vibration, no controller rumble);
    // nothing while vibration is off.
    void Play(HapticTypes type) const;

    // Plays performed since the last ClearPlayed (tests).
    static int PlayedCount();
    static void ClearPlayed();
};

}  // namespace foundation
