#pragma once

#include "engine/animation_value.h"
#include "engine/gameplay_animation_types.h"

namespace engine {

// What the table reads from the gameplay settings: every table timing (normal or slow by the
// player's option) and the two fixed layout values. GetGameplayTiming is the one
// way any part asks for a timing: it asks the live gameplay settings manager, and without one
// the timing table file at normal speed applies.
class CardViewSettings {
public:
    static constexpr float kDefaultScale = 0.85f;
    static constexpr float kDefaultActiveCardCoefficient = 0.8f;

    static AnimationValue GetGameplayTiming(GameplayAnimationTypes type);
    // Scale of the cards in the player's hand.
    static float Scale() { return kDefaultScale; }
    // Factor on the widest card gap of a spread hand.
    static float ActiveCardCoefficient() { return kDefaultActiveCardCoefficient; }
};

}  // namespace engine
