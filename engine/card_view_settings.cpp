/*
 * Answers each read from a replaceable source if one is installed, and otherwise from a fallback:
 * the timing table or the constants in the header. The sources live in one shared static, so a
 * setter takes effect at the next read.
 */
#include "engine/card_view_settings.h"

#include <utility>

#include "engine/animation_timings.h"

namespace engine {

namespace {

// An empty std::function tests false, and that is how the getters see that nothing is installed.
struct Sources {
    CardViewSettings::TimingSource timing;
    CardViewSettings::ValueSource scale;
    CardViewSettings::ValueSource activeCardCoefficient;
};

Sources& State() {
    static Sources sources;
    return sources;
}

// The table is loaded at the first fallback read and then kept for the rest of the run.
const AnimationTimingsDict& DefaultTable() {
    static const AnimationTimingsDict table = LoadAnimationTimings();
    return table;
}

}  // namespace

AnimationValue CardViewSettings::GetGameplayTiming(GameplayAnimationTypes type) {
    if (State().timing) return State().timing(type);
    return GetTiming(DefaultTable(), type, false);
}

float CardViewSettings::Scale() {
    return State().scale ? State().scale() : kDefaultScale;
}

float CardViewSettings::ActiveCardCoefficient() {
    return State().activeCardCoefficient ? State().activeCardCoefficient()
                                         : kDefaultActiveCardCoefficient;
}

void CardViewSettings::SetTimingSource(TimingSource source) {
    State().timing = std::move(source);
}

void CardViewSettings::SetScaleSource(ValueSource source) {
    State().scale = std::move(source);
}

void CardViewSettings::SetActiveCardCoefficientSource(ValueSource source) {
    State().activeCardCoefficient = std::move(source);
}

}  // namespace engine
