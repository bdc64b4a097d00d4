/*
 * Copies remote configuration values into the static limits of the three feature storages, using
 * the second argument when no remote value is there.
 */
#include "foundation/firebase_initializer.h"
#include "table/features/change_hand_storage.h"
#include "table/features/power_hand_storage.h"
#include "table/features/save_nil_storage.h"

namespace table {

using foundation::FirebaseInitializer;

void ChangeHandStorage::SetRemoteData() {
    UseCount = FirebaseInitializer::Get("change_hand_use_count", 5);
    StartShowRound = FirebaseInitializer::Get("change_hand_show_start_round", 1);
}

void PowerHandStorage::SetRemoteData() {
    UseCount = FirebaseInitializer::Get("power_hand_use_count", 2);
    StartShowRound = FirebaseInitializer::Get("power_hand_show_start_round", 1);
    // The fallback here is 120 s, while the field starts at 60, so the cooldown can change once
    // remote values are ready.
    TimerInterval = FirebaseInitializer::Get("power_hand_show_timer_interval", 120);
}

void SaveNilStorage::SetRemoteData() {
    SaveNilDurationSeconds = FirebaseInitializer::Get("save_nil_duration_seconds", 10);
    IsEnabled = FirebaseInitializer::Get("save_nil_enabled", false);
}

}  // namespace table
