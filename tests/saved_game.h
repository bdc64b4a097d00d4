#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/session_log.h"

namespace tests {

// The "gamestate_data" record of the save file in `dataDir`; null when there is none or the
// file does not parse.
nlohmann::json StoredGame(const std::filesystem::path& dataDir);
// The stored game options ("app_settings" → "GameSettings"); null when absent.
nlohmann::json StoredGameSettings(const std::filesystem::path& dataDir);

// One seat's part in a hand's score.
struct SeatResult {
    int bid = 0;
    bool blindNil = false;
    int tricks = 0;
};

// A partnership's hand record, computed here from the scoring rules on their own, member
// for member as the game stores it.
struct ReferenceStats {
    int Bids = 0, Tricks = 0, Bags = 0, BidScore = 0, NilScore = 0, BagPenalty = 0, TotalBags = 0,
        HandScore = 0, LastScore = 0, TotalScore = 0;
};
ReferenceStats ScoreHand(const SeatResult& first, const SeatResult& second,
                         const ReferenceStats* previous, bool sandbagPenalty);
nlohmann::json ToJson(const ReferenceStats& s);

// Compares the stored hand history of the game with the last hands of the session log (the
// history belongs to the game that was running, so it covers the log's last hands, oldest
// first; `lastHandUnscored` when the log ends with a hand not scored yet). The bots bid in
// the open; South too unless `southBlindNil`, when its every nil is a blind one. Empty when
// every record follows from its hand's bids and tricks.
std::vector<std::string> CheckHistory(const nlohmann::json& game, const SessionLog& log,
                                      bool sandbagPenalty, bool firstHandIsTutorial,
                                      bool lastHandUnscored = false, bool southBlindNil = false);

}  // namespace tests
