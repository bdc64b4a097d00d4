/*
 * Rebuilds a player's progress from a data folder and checks that two such readings agree.
 * ReadStored gets prefs.json and save.json through StoredText, so text waiting in the journal wins
 * over the file of that name. CheckStep then takes two of these snapshots, works out from the
 * stored game what was played between them, and compares that with the change in the counters.
 */
#include "tests/stored_progress.h"

#include <algorithm>

#include "tests/spades_process.h"

namespace tests {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kWinCoins = 3;
constexpr int kLoseCoins = 1;

// A history that is not an array, such as null, counts as empty and so is a prefix of anything.
// The size check must come before std::equal, which would otherwise read past the end of the
// longer array.
bool IsPrefix(const json& shorter, const json& longer) {
    if (!shorter.is_array()) return true;
    if (!longer.is_array() || longer.size() < shorter.size()) return false;
    return std::equal(shorter.begin(), shorter.end(), longer.begin());
}

}  // namespace

int Stored::GameHands() const {
    return history.is_array() ? static_cast<int>(history.size()) : 0;
}

bool Stored::Over() const {
    return game.is_object() && game.value("CurrentState", 0) == 6;
}

bool Stored::Tutorial() const {
    return game.is_object() && game.value("IsTutorial", false);
}

// Only the last entry of each side counts, and a tie is not a loss, so CheckStep takes it as won.
// Call it only when game is an object, which CheckStep ensures by testing Over() first.
bool Stored::UsLost() const {
    const json& them = game["TeamsRoundsStatsHistory"]["Them"];
    if (!history.is_array() || history.empty() || !them.is_array() || them.empty()) return false;
    return history.back().value("TotalScore", 0) < them.back().value("TotalScore", 0);
}

std::optional<std::string> StoredText(const fs::path& dir, const std::string& name) {
    const json journal = json::parse(ReadFile(dir / "commit.json").value_or(""), nullptr, false);
    if (journal.is_object() && journal["files"].is_array())
        for (const json& file : journal["files"])
            if (file.value("name", "") == name) return file.value("text", "");
    return ReadFile(dir / name);
}

Stored ReadStored(const fs::path& dir) {
    Stored s;
    // With exceptions off, malformed text parses to a discarded value; is_object() is then false
    // and the counters stay 0.
    const json prefs = json::parse(StoredText(dir, "prefs.json").value_or("{}"), nullptr, false);
    if (prefs.is_object()) {
        s.coins = prefs.value("Coin", 0);
        // The statistics are JSON held as a string inside the JSON, hence the second parse.
        const json stats =
            json::parse(prefs.value("P.PlayerLogHistory", std::string("{}")), nullptr, false);
        if (stats.is_object()) {
            s.started = stats.value("StartedGames", 0);
            s.won = stats.value("WinGames", 0);
            s.lost = stats.value("LoseGames", 0);
            s.skipped = stats.value("SkippedGames", 0);
            s.hands = stats.value("RoundsPlayed", 0);
        }
    }
    const json save = json::parse(StoredText(dir, "save.json").value_or(""), nullptr, false);
    if (save.is_object() && save["data"].is_object() && save["data"].contains("gamestate_data"))
        s.game = save["data"]["gamestate_data"];
    if (s.game.is_object()) s.history = s.game["TeamsRoundsStatsHistory"]["Us"];
    return s;
}

std::vector<std::string> CheckStep(const Stored& before, const Stored& after) {
    std::vector<std::string> errors;
    const bool unchanged = before.game == after.game;
    // A finished game cannot go on, so any change after it means a new game. An unfinished one
    // must keep its earlier hands unchanged.
    const bool sameGame = unchanged || (before.game.is_object() && after.game.is_object() &&
                                        !before.Over() && before.Tutorial() == after.Tutorial() &&
                                        IsPrefix(before.history, after.history));
    if (!sameGame && before.game.is_object() && !before.Over())
        errors.push_back("the stored game was replaced while it was not over");
    // Going from 5 hands to 7 in one game expects 2; a new game showing 2 hands expects both.
    const int hands = sameGame ? after.GameHands() - before.GameHands() : after.GameHands();
    const int started = sameGame ? 0 : 1;
    // An unchanged finished game had its result counted before, and a tutorial's result is never
    // counted.
    const bool result = !unchanged && after.Over() && !after.Tutorial();
    const int won = result && !after.UsLost() ? 1 : 0;
    const int lost = result && after.UsLost() ? 1 : 0;
    const auto expect = [&errors](const char* what, int counted, int played) {
        if (counted != played)
            errors.push_back(std::string(what) + " counted " + std::to_string(counted) +
                             ", played " + std::to_string(played));
    };
    expect("hands", after.hands - before.hands, hands);
    expect("games started", after.started - before.started, started);
    expect("games won", after.won - before.won, won);
    expect("games lost", after.lost - before.lost, lost);
    expect("games skipped", after.skipped - before.skipped, 0);
    // Coins are checked as a total, not a difference: 2 won and 1 lost must give 7.
    expect("coins", after.coins, kWinCoins * after.won + kLoseCoins * after.lost);
    return errors;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

std::vector<std::string> Leftovers(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos || name == "commit.json") found.push_back(name);
    }
    return found;
}

// The target folder must already exist; files found only there are left alone.
void CopyFolder(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::directory_iterator(from))
        fs::copy(entry.path(), to / entry.path().filename(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

}  // namespace tests
