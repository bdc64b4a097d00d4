#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/game_states.h"
#include "engine/player_data.h"
#include "engine/player_position.h"
#include "engine/round_stats.h"
#include "engine/team.h"

namespace engine {

// The record of the running game, stored under "gamestate_data" (the `Spades::Data` of the
// controller). The controller keeps the live object and the save file writes it as it is.
struct SpadesData {
    // Init until the controller enters its first state.
    GameStates CurrentState = GameStates::Init;
    bool IsTutorial = false;
    // First seat of the current or last hand; -1 before the first hand.
    std::int32_t LastRoundStartingPlayerIndex = -1;
    // 1 + the number of scored hands.
    std::int32_t CurrendRoundIndex = 1;
    // Key order is seat order (South, West, North, East), written as position names.
    std::map<PlayerPosition, PlayerData> PlayersStats;
    // Us before Them, written as side names; each list oldest hand first.
    std::map<Team::SideType, std::vector<Team::Stats>> TeamsRoundsStatsHistory;
    // None until the first hand starts.
    std::optional<RoundStats> RoundData;

    void InitTeamRoundsStats(Team::SideType side);
    // Records of the side entered first (Us); 0 without history.
    int GetTeamPlayedRoundsCount() const;
    std::optional<Team::Stats> GetTeamLastRoundStats(Team::SideType side) const;
    std::optional<Team::Stats> GetTeamRoundStats(int index, Team::SideType side) const;
    // Largest / smallest latest TotalScore of the sides in the history (INT_MIN / INT_MAX
    // without history).
    int GetHighestTeamsScore() const;
    int GetMinimumTeamsScore() const;
};

// The game ends when a total reaches the match score, a total falls to MINIMUM_GAME_SCORES or
// below, or the game is the tutorial game.
bool IsGameEnd(const SpadesData& data, int matchScore, bool isTutorial);
// Team US trails: its latest total is lower than THEM's (no history counts as 0).
bool IsUsTrailing(const SpadesData& data);
// A tie counts as a win for US.
inline bool IsUsWinner(const SpadesData& data) {
    return !IsUsTrailing(data);
}

void to_json(nlohmann::ordered_json& j, const SpadesData& d);
// Strict reader; throws on a malformed record. Seat containers are linked through the
// seat source, so the seats must exist before a saved game is read.
void from_json(const nlohmann::ordered_json& j, SpadesData& d);

// Why a record read from the save file cannot be resumed, or none when it can.
std::optional<std::string> ValidateSpadesData(const SpadesData& d);

// Reads and checks a stored record. On any failure (wrong types, missing seats, values out of
// range, a card held twice...) returns none and sets `error`; never throws.
std::optional<SpadesData> ReadSpadesData(const nlohmann::ordered_json& j, std::string& error);
std::optional<SpadesData> ReadSpadesDataText(const std::string& text, std::string& error);

}  // namespace engine
