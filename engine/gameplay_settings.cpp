/*
 * Turns the player's settings into JSON and back, and supplies the table's initial options. The
 * JSON library finds the to_json and from_json overloads by argument type, so converting a
 * GameplaySettings reaches the sub-records' overloads without naming them. Reading goes through
 * ReadGameplaySettings, which turns exceptions into an error text.
 */
#include "engine/gameplay_settings.h"

#include <exception>

#include "engine/animation_timings.h"
#include "engine/json_fields.h"

namespace engine {

AnimationValue AnimationSettings::GetTimings(const AnimationTimingsDict& table,
                                             GameplayAnimationTypes type) const {
    // The switch is read on each call, so a change applies from the next timing requested.
    return GetTiming(table, type, slowCardAnimation);
}

GameplaySettings GameplaySettings::SceneDefaults() {
    GameplaySettings s;
    // The default member initializers have already created the sub-records, so they can be filled
    // directly. Each call makes new ones, which no other settings object shares.
    auto& g = *s.gameSettings;
    g.matchScore = 500;
    g.blindNil = false;
    g.confirmCardSelection = false;
    g.difficultyLevel = engine::DifficultyLevel::Hard;
    g.sandbagPenalty = false;
    g.playedCards = true;
    g.bidHint = true;
    g.playHint = true;
    s.soundSettings->isMusicOn = true;
    s.soundSettings->isSoundEffectsOn = true;
    s.animSettings->slowCardAnimation = false;
    s.hapticSettings->isVibrationOn = true;
    return s;
}

// The key strings here must match those in from_json; a key changed on one side makes stored
// values read as missing.
void to_json(nlohmann::ordered_json& j, const AnimationSettings& s) {
    j = nlohmann::ordered_json::object();
    j["slowCardAnimation"] = s.slowCardAnimation;
}

void from_json(const nlohmann::ordered_json& j, AnimationSettings& s) {
    // Reset first, so a member the record lacks does not keep the target's old value: a switch
    // that was true becomes false when `{}` is read.
    s = AnimationSettings{};
    JsonLenientRecord r(j, "AnimationSettings");
    r.Bool("slowCardAnimation", s.slowCardAnimation);
}

void to_json(nlohmann::ordered_json& j, const SoundSettings& s) {
    j = nlohmann::ordered_json::object();
    j["isMusicOn"] = s.isMusicOn;
    j["isSoundEffectsOn"] = s.isSoundEffectsOn;
}

void from_json(const nlohmann::ordered_json& j, SoundSettings& s) {
    // A partial record differs from a missing one: `{"isMusicOn": true}` leaves effects off, while
    // a settings record without "SoundSettings" gets the initial one with both on.
    s = SoundSettings{};
    JsonLenientRecord r(j, "SoundSettings");
    r.Bool("isMusicOn", s.isMusicOn);
    r.Bool("isSoundEffectsOn", s.isSoundEffectsOn);
}

void to_json(nlohmann::ordered_json& j, const HapticSettings& s) {
    j = nlohmann::ordered_json::object();
    j["isVibrationOn"] = s.isVibrationOn;
}

void from_json(const nlohmann::ordered_json& j, HapticSettings& s) {
    s = HapticSettings{};
    JsonLenientRecord r(j, "HapticSettings");
    r.Bool("isVibrationOn", s.isVibrationOn);
}

namespace {

template <class T>
nlohmann::ordered_json OrNull(const std::shared_ptr<T>& p) {
    // A null pointer does not survive a round trip: it is written as null, and ReadSub then
    // replaces it with the initial record.
    return p ? nlohmann::ordered_json(*p) : nlohmann::ordered_json(nullptr);
}

// A sub-record read member by member into a new one. When the stored record has none (missing,
// null or not an object) the table's initial one serves: a new record would mean a match
// score of 0 and every option off.
template <class T>
void ReadSub(const nlohmann::ordered_json& j, const char* key, std::shared_ptr<T>& out,
             const std::shared_ptr<T>& initial) {
    const auto* v = JsonMember(j, key);
    // The result is a new object in both cases, so `out` is non-null and does not share `initial`.
    out = std::make_shared<T>(v && v->is_object() ? v->get<T>() : *initial);
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const GameplaySettings& s) {
    j = nlohmann::ordered_json::object();
    j["GameSettings"] = OrNull(s.gameSettings);
    j["SoundSettings"] = OrNull(s.soundSettings);
    j["AnimationSettings"] = OrNull(s.animSettings);
    j["HapticSettings"] = OrNull(s.hapticSettings);
}

void from_json(const nlohmann::ordered_json& j, GameplaySettings& s) {
    JsonAsObject(j, GameplaySettings::kSaveId);
    const GameplaySettings initial = GameplaySettings::SceneDefaults();
    ReadSub(j, "GameSettings", s.gameSettings, initial.gameSettings);
    ReadSub(j, "SoundSettings", s.soundSettings, initial.soundSettings);
    ReadSub(j, "AnimationSettings", s.animSettings, initial.animSettings);
    ReadSub(j, "HapticSettings", s.hapticSettings, initial.hapticSettings);
}

std::optional<GameplaySettings> ReadGameplaySettings(const nlohmann::ordered_json& j,
                                                     std::string& error) {
    try {
        // Read into a local, so a failure halfway leaves no partly filled settings with the
        // caller.
        GameplaySettings s = j.get<GameplaySettings>();
        error.clear();
        return s;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unreadable record";
    }
    return std::nullopt;
}

}  // namespace engine
