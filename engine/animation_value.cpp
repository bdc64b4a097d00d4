/*
 * Converts one timing to and from JSON, with the ease stored by name. Reading checks everything
 * before it touches the caller's value; writing leaves CurrentDuration out.
 */
#include "engine/animation_value.h"

#include "engine/json_fields.h"

namespace engine {

void to_json(nlohmann::ordered_json& j, const AnimationValue& v) {
    j = nlohmann::ordered_json::object();
    j["duration"] = v.duration;
    j["slowDuration"] = v.slowDuration;
    j["ease"] = std::string(platform::EaseName(v.ease));
}

void from_json(const nlohmann::ordered_json& j, AnimationValue& v) {
    JsonAsObject(j, "timing");
    const auto* duration = JsonMember(j, "duration");
    const auto* slow = JsonMember(j, "slowDuration");
    const auto* ease = JsonMember(j, "ease");
    if (!duration || !slow || !ease)
        throw JsonFieldError("timing: duration, slowDuration and ease are required");
    // Filled aside and assigned last, so a throw on any check leaves v as it was.
    AnimationValue out;
    out.duration = JsonAsFloat(*duration, "duration");
    out.slowDuration = JsonAsFloat(*slow, "slowDuration");
    // Zero is accepted; only values below it are refused.
    if (out.duration < 0.0f || out.slowDuration < 0.0f)
        throw JsonFieldError("timing: negative value");
    const auto name = JsonAsString(*ease, "ease");
    const auto parsed = platform::EaseFromName(name);
    if (!parsed) throw JsonFieldError("timing: unknown ease \"" + name + "\"");
    out.ease = *parsed;
    // Starts at the normal value until a lookup picks one.
    out.CurrentDuration = out.duration;
    v = out;
}

}  // namespace engine
