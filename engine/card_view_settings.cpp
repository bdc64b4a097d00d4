/*
 * Answers a timing request from the live settings manager if one exists, else from the timing
 * file.
 */
#include "engine/card_view_settings.h"

#include "engine/animation_timings.h"
#include "engine/gameplay_settings_manager.h"

namespace engine {

namespace {

const AnimationTimingsDict& DefaultTable() {
    // Read on the first request without a manager, then kept.
    static const AnimationTimingsDict table = LoadAnimationTimings();
    return table;
}

}  // namespace

AnimationValue CardViewSettings::GetGameplayTiming(GameplayAnimationTypes type) {
    if (GameplaySettingsManager* live = GameplaySettingsManager::Existing())
        return live->GetGameplayTiming(type);
    return GetTiming(DefaultTable(), type, false);
}

}  // namespace engine
