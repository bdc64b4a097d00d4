#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

// The stored progress of a hand (the `Round::Stats` of the hand routine).
struct RoundStats {
    std::int32_t TricksLeft = 13;
    // Seat index of the last trick's winner, the next leader; -1 before the first trick.
    std::int32_t PrevTrickWinner = -1;
    bool SpadesBroken = false;
    bool isBidSetALready = false;
};

void to_json(nlohmann::ordered_json& j, const RoundStats& s);
// Strict: a member of the wrong type throws; a missing one keeps the fresh value.
void from_json(const nlohmann::ordered_json& j, RoundStats& s);

}  // namespace engine
