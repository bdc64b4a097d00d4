/*
 * Converts a hand's progress record to JSON and back; both directions must use the same field
 * names, or a field silently returns to its default.
 */
#include "engine/round_stats.h"

#include "engine/json_fields.h"

namespace engine {

void to_json(nlohmann::ordered_json& j, const RoundStats& s) {
    j = nlohmann::ordered_json::object();
    j["TricksLeft"] = s.TricksLeft;
    j["PrevTrickWinner"] = s.PrevTrickWinner;
    j["SpadesBroken"] = s.SpadesBroken;
    j["isBidSetALready"] = s.isBidSetALready;
}

void from_json(const nlohmann::ordered_json& j, RoundStats& s) {
    JsonAsObject(j, "RoundData");
    // Cleared first, so nothing that s held before survives a missing field.
    s = RoundStats{};
    JsonReadInt(j, "TricksLeft", s.TricksLeft);
    JsonReadInt(j, "PrevTrickWinner", s.PrevTrickWinner);
    JsonReadBool(j, "SpadesBroken", s.SpadesBroken);
    JsonReadBool(j, "isBidSetALready", s.isBidSetALready);
}

}  // namespace engine
