#pragma once

#include <string>

#include "engine/animation_value.h"

namespace engine {

// The timing table file under assets/.
inline constexpr const char* kTimingsResource = "timings.json";

// What a timing falls back to when its entry is missing or broken: 0.3 s (0.6 s slow) with
// the default ease; for the two banner speeds 1 (0.5 slow).
AnimationValue FallbackTiming(GameplayAnimationTypes type);

// Reads the table {"<type name>": {"duration", "slowDuration", "ease"}, ...}. Every one of
// the 19 timings is in the result: an entry that is missing or broken logs an error and
// takes its fallback, and text that is not a JSON object logs an error and gives all
// fallbacks. Unknown names are logged as warnings and skipped.
AnimationTimingsDict ParseAnimationTimings(const std::string& text);
// The same from assets/timings.json (an absent file logs an error and gives all fallbacks).
AnimationTimingsDict LoadAnimationTimings();

// The entry of `table` for `type` as a copy whose CurrentDuration is the slow or the normal
// value; a missing entry logs an error and gives its fallback.
AnimationValue GetTiming(const AnimationTimingsDict& table, GameplayAnimationTypes type,
                         bool slowCardAnimation);

}  // namespace engine
