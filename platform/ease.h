#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The standard easing curves. Each maps linear progress t in [0, 1] to eased progress, with
// Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of every tween that is not given one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

// "OutQuad" -> Ease::OutQuad; nullopt for an unknown name. Names are matched exactly.
std::optional<Ease> EaseFromName(std::string_view name);
// The name EaseFromName reads.
std::string_view EaseName(Ease ease);

}  // namespace platform
