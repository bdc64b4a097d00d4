#pragma once

#include <functional>

#include "engine/animation_value.h"
#include "engine/gameplay_animation_types.h"

namespace engine {

// What the table reads from the gameplay settings: every table timing (normal or slow by the
// player's option) and the two layout values of the tuning table. GetGameplayTiming is the one
// way any part asks for a timing. The gameplay settings manager installs its own sources when it
// becomes the instance; without one the timing table file at normal speed and the built-in
// layout values apply.
class CardViewSettings {
public:
    using TimingSource = std::function<AnimationValue(GameplayAnimationTypes)>;
    using ValueSource = std::function<float()>;

    static constexpr float kDefaultScale = 0.85f;
    static constexpr float kDefaultActiveCardCoefficient = 0.8f;

    static AnimationValue GetGameplayTiming(GameplayAnimationTypes type);
    // Scale of the cards in the player's hand.
    static float Scale();
    // Factor on the widest card gap of a spread hand.
    static float ActiveCardCoefficient();

    // Empty sources restore the defaults.
    static void SetTimingSource(TimingSource source);
    static void SetScaleSource(ValueSource source);
    static void SetActiveCardCoefficientSource(ValueSource source);
};

}  // namespace engine
