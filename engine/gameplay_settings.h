#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation_value.h"
#include "engine/spades_settings.h"

namespace engine {

// The slow card-animation switch; picks which duration of a timing applies.
class AnimationSettings {
public:
    bool slowCardAnimation = false;

    bool SlowCardAnimation() const { return slowCardAnimation; }
    void SetSlowCardAnimation(bool value) { slowCardAnimation = value; }
    void EnableSlowCardAnimation(bool value) { slowCardAnimation = value; }

    // The entry of `table` for `type`, as a copy with CurrentDuration set by the switch.
    AnimationValue GetTimings(const AnimationTimingsDict& table, GameplayAnimationTypes type) const;
};

// Music and sound-effect switches (shared with the sound manager, same object).
struct SoundSettings {
    bool isMusicOn = false;
    bool isSoundEffectsOn = false;
};

// Vibration switch as stored; the on/off decision itself reads the "IsHaptic" preference.
struct HapticSettings {
    bool isVibrationOn = false;
};

// The player's settings as stored under "app_settings" (the `GameplaySettingsManager::Settings`
// record). The sub-records are shared objects: a copy takes over its source's sub-records.
struct GameplaySettings {
    static constexpr const char* kSaveId = "app_settings";

    std::shared_ptr<SpadesSettings> gameSettings = std::make_shared<SpadesSettings>();
    std::shared_ptr<engine::SoundSettings> soundSettings =
        std::make_shared<engine::SoundSettings>();
    std::shared_ptr<engine::AnimationSettings> animSettings =
        std::make_shared<engine::AnimationSettings>();
    std::shared_ptr<engine::HapticSettings> hapticSettings =
        std::make_shared<engine::HapticSettings>();

    // The table's initial options: match score 500, difficulty Hard, played cards, both hints,
    // music, effects and vibration on; everything else off.
    static GameplaySettings SceneDefaults();
};

void to_json(nlohmann::ordered_json& j, const AnimationSettings& s);
void from_json(const nlohmann::ordered_json& j, AnimationSettings& s);
void to_json(nlohmann::ordered_json& j, const SoundSettings& s);
void from_json(const nlohmann::ordered_json& j, SoundSettings& s);
void to_json(nlohmann::ordered_json& j, const HapticSettings& s);
void from_json(const nlohmann::ordered_json& j, HapticSettings& s);
// "GameSettings", "SoundSettings", "AnimationSettings", "HapticSettings", each with every
// field under its field name.
void to_json(nlohmann::ordered_json& j, const GameplaySettings& s);
// Fills new sub-records member by member (a missing or mistyped member keeps a new record's
// value); a sub-record the stored text lacks, or holds as null or not as an object, is the
// table's initial one.
void from_json(const nlohmann::ordered_json& j, GameplaySettings& s);

// Reads a stored "app_settings" record; none (with `error` set) on any failure. Never throws.
std::optional<GameplaySettings> ReadGameplaySettings(const nlohmann::ordered_json& j,
                                                     std::string& error);

}  // namespace engine
