/*
 * Plays preset vibrations if the stored switch allows it, and counts them. The preference is read
 * on every Play, so a change applies to the next call. The counter is static, so it outlives any
 * one manager.
 */
#include "foundation/haptic_manager.h"

#include "platform/haptics.h"
#include "platform/player_prefs.h"

namespace foundation {

namespace {
int& PlayCounter() {
    static int count = 0;
    return count;
}
}  // namespace

bool HapticManager::IsHaptic() const {
    return platform::PlayerPrefs::GetInt(kIsHapticKey, 1) == 1;
}

void HapticManager::SetIsHaptic(bool value) {
    platform::PlayerPrefs::SetInt(kIsHapticKey, value ? 1 : 0);
}

void HapticManager::Play(HapticTypes type) const {
    if (!IsHaptic()) return;
    // The two enumerations list the library's types in the same order.
    platform::Haptics::PlayPreset(static_cast<platform::HapticPatterns>(static_cast<int>(type)));
    // None still goes to the library but is not counted as a play.
    if (type != HapticTypes::None) ++PlayCounter();
}

int HapticManager::PlayedCount() {
    return PlayCounter();
}

void HapticManager::ClearPlayed() {
    PlayCounter() = 0;
}

}  // namespace foundation
