#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/gameplay_animation_types.h"
#include "platform/ease.h"

namespace engine {

// One table timing: its normal and slow value, its ease, and the value in effect for the
// request that returned it.
struct AnimationValue {
    float duration = 0.0f;
    float slowDuration = 0.0f;
    platform::Ease ease = platform::kDefaultEase;
    float CurrentDuration = 0.0f;
};

using AnimationTimingsDict = std::map<GameplayAnimationTypes, AnimationValue>;

// {"duration", "slowDuration", "ease" (by name)}; CurrentDuration is per request, not stored.
void to_json(nlohmann::ordered_json& j, const AnimationValue& v);
// Strict: throws on a member of the wrong type, a negative or non-finite value or an unknown
// ease name; all three members are required.
void from_json(const nlohmann::ordered_json& j, AnimationValue& v);

}  // namespace engine
