/*
 * Builds a timing table with an entry for each animation type from a JSON resource, and picks the
 * duration an animation runs with. Loading passes the text to parsing, which fills gaps and broken
 * entries from the built-in fallbacks and logs them. Lookups work on a copy of the entry, so the
 * table itself is never changed by the slow-animation flag.
 */
#include "engine/animation_timings.h"

#include <exception>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace engine {

namespace {

constexpr const char* kTag = "[GameplaySettingsManager] ";

// These types hold speeds, not seconds, so their slow value is the smaller one: 0.5 against 1.0,
// while the other fallbacks lengthen from 0.3 to 0.6.
bool IsSpeed(GameplayAnimationTypes type) {
    return type == GameplayAnimationTypes::Cheering || type == GameplayAnimationTypes::SpadesBroken;
}

}  // namespace

AnimationValue FallbackTiming(GameplayAnimationTypes type) {
    AnimationValue v;
    if (IsSpeed(type)) {
        v.duration = 1.0f;
        v.slowDuration = 0.5f;
        v.ease = platform::Ease::Linear;
    } else {
        v.duration = 0.3f;
        v.slowDuration = 0.6f;
        v.ease = platform::kDefaultEase;
    }
    v.CurrentDuration = v.duration;
    return v;
}

namespace {

AnimationTimingsDict AllFallbacks() {
    AnimationTimingsDict table;
    // Relies on the enum values running from 0 without gaps up to the count.
    for (int i = 0; i < kGameplayAnimationTypeCount; ++i) {
        const auto type = static_cast<GameplayAnimationTypes>(i);
        table[type] = FallbackTiming(type);
    }
    return table;
}

}  // namespace

AnimationTimingsDict ParseAnimationTimings(const std::string& text) {
    AnimationTimingsDict table;
    // When parsing yields no value, a null JSON stands in and fails the same object check as an
    // array or a number.
    const auto j = platform::Json::ParseOrdered(text).value_or(nlohmann::ordered_json());
    if (!j.is_object()) {
        platform::Log::Error(std::string(kTag) +
                             "The timing table is not a JSON object; using fallbacks");
        return AllFallbacks();
    }
    // Unknown keys are only reported; the table is filled by walking the types below, so a stray
    // key cannot enter it.
    for (const auto& [key, value] : j.items()) {
        if (!GameplayAnimationTypeFromName(key)) {
            platform::Log::Warning(std::string(kTag) + "Unknown timing \"" + key + "\" ignored");
        }
    }
    for (int i = 0; i < kGameplayAnimationTypeCount; ++i) {
        const auto type = static_cast<GameplayAnimationTypes>(i);
        const std::string name(GameplayAnimationTypeName(type));
        const auto it = j.find(name);
        if (it == j.end()) {
            platform::Log::Error(std::string(kTag) + "No timing entry for " + name +
                                 "; using fallback");
            table[type] = FallbackTiming(type);
            continue;
        }
        // Catching inside the loop lets one broken entry fall back alone while the remaining types
        // are still read.
        try {
            table[type] = it->get<AnimationValue>();
        } catch (const std::exception& e) {
            platform::Log::Error(std::string(kTag) + "Broken timing entry for " + name + " (" +
                                 e.what() + "); using fallback");
            table[type] = FallbackTiming(type);
        }
    }
    return table;
}

AnimationTimingsDict LoadAnimationTimings() {
    const auto text = platform::Resources::LoadText(kTimingsResource);
    if (!text) {
        platform::Log::Error(std::string(kTag) + "Missing " + kTimingsResource +
                             "; using fallbacks");
        return AllFallbacks();
    }
    return ParseAnimationTimings(*text);
}

AnimationValue GetTiming(const AnimationTimingsDict& table, GameplayAnimationTypes type,
                         bool slowCardAnimation) {
    AnimationValue v;
    const auto it = table.find(type);
    if (it == table.end()) {
        platform::Log::Error(std::string(kTag) + "No timing entry for " +
                             std::string(GameplayAnimationTypeName(type)) + "; using fallback");
        v = FallbackTiming(type);
    } else {
        v = it->second;
    }
    // Set on every lookup, whatever the entry held before: a 0.3/0.6 entry gives 0.6 with the flag
    // and 0.3 without.
    v.CurrentDuration = slowCardAnimation ? v.slowDuration : v.duration;
    return v;
}

}  // namespace engine
