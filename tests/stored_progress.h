#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tests {

// What a data folder says of the player's progress: the statistics and coins in prefs.json,
// the game in save.json, each as the next start will find it (a change that a stop interrupted
// after its journal was in place is finished first).
struct Stored {
    int started = 0, won = 0, lost = 0, skipped = 0, hands = 0, coins = 0;
    nlohmann::json game;  // null without a stored game
    nlohmann::json history;

    int GameHands() const;
    bool Over() const;
    bool Tutorial() const;
    bool UsLost() const;
};

// The text of `name` in `dir` as the next start will find it.
std::optional<std::string> StoredText(const std::filesystem::path& dir, const std::string& name);
Stored ReadStored(const std::filesystem::path& dir);

// Everything that disagrees between what the statistics counted from `before` to `after` and
// what the stored game went through, and coins that differ from what the results paid.
std::vector<std::string> CheckStep(const Stored& before, const Stored& after);

// What a stop leaves behind for the next start to clear: our temporary files and the journal.
std::vector<std::string> Leftovers(const std::filesystem::path& dir);

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);
std::string Join(const std::vector<std::string>& lines);

}  // namespace tests
