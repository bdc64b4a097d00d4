#include "foundation/haptic_manager.h"

#include "platform/player_prefs.h"

namespace foundation {

namespace {
int& PlayCounter() {
    static int count = 0;
    return count;
}
}  // namespace

bool HapticManager::IsHaptic() {
    return platform::PlayerPrefs::GetInt(kIsHapticKey, 1) == 1;
}

void HapticManager::SetIsHaptic(bool value) {
    platform::PlayerPrefs::SetInt(kIsHapticKey, value ? 1 : 0);
}

void HapticManager::Play(HapticTypes type) {
    if (type == HapticTypes::None || !IsHaptic()) return;
    ++PlayCounter();
}

int HapticManager::PlayedCount() {
    return PlayCounter();
}

void HapticManager::ClearPlayed() {
    PlayCounter() = 0;
}

}  // namespace foundation
