#include "foundation/launch_counter.h"

#include "platform/clamped_math.h"
#include "platform/player_prefs.h"

namespace foundation {

int LaunchCounter::LaunchCount() {
    return platform::PlayerPrefs::GetInt(kPrefsKey, 0);
}

void LaunchCounter::SetLaunchCount(int value) {
    platform::PlayerPrefs::SetInt(kPrefsKey, value);
}

void LaunchCounter::Start() {
    SetLaunchCount(platform::AddClamped(LaunchCount(), 1));
    // Once per run, so a crash later in the run still counts this launch.
    platform::PlayerPrefs::Save();
}

}  // namespace foundation
