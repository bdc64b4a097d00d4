#pragma once

#include "foundation/singleton.h"

namespace foundation {

// Counts application launches in "launch_count". Sits in the boot scene, so the current launch is
// counted before GameManager first reads it.
class LaunchCounter : public Singleton<LaunchCounter> {
public:
    static constexpr const char* kPrefsKey = "launch_count";

    // The stored count (0 when absent).
    static int LaunchCount();
    static void SetLaunchCount(int value);

    void Start() override;
};

}  // namespace foundation
