/*
 * Runs one headless session with a remote configuration file and checks its effect from the files
 * the run leaves in its data folder. The configured match score must appear in the saved settings
 * and must have decided the last game. The analytics log, one JSON object per line, is then turned
 * into a map from event name to receiving services, which shows that the end of a hand and the
 * game result reached every expected service.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tests/spades_process.h"

namespace tests {
namespace {

// Which services received each event name, read from the analytics log.
std::map<std::string, std::set<std::string>> ReceiversByEvent(const std::string& log) {
    std::map<std::string, std::set<std::string>> receivers;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a broken line gives a discarded value, which the next check
        // skips.
        const auto entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_discarded() || !entry.is_object()) continue;
        // Sets drop repeats, so an event sent many times to one service counts once.
        receivers[entry.value("name", "")].insert(entry.value("service", ""));
    }
    return receivers;
}

TEST(RemoteConfigGame, MatchScoreFromRemoteConfigurationAndAnalyticsReceivers) {
    TempFolder dir;
    // The score is given as text here, while the save must hold it as the number 250.
    ASSERT_TRUE(WriteFile(dir / "remote.json", R"({"match_score": "250"})"));
    const RunResult run = RunHeadless(
        4, dir / "data", dir / "session.log",
        {"--games", "2", "--remote-config", (dir / "remote.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto save = nlohmann::json::parse(ReadFile(dir / "data" / "save.json").value_or(""),
                                            nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["data"]["app_settings"]["GameSettings"]["matchScore"], 250);
    // The second game is a normal one played to 250: a side reached it, or fell to -200.
    const auto& history = save["data"]["gamestate_data"]["TeamsRoundsStatsHistory"];
    // Both start values give way to the real totals: 262 and 140 leave best at 262 and worst at
    // 140, which passes on the first condition.
    int best = -1000, worst = 1000;
    for (const auto& side : {"Us", "Them"}) {
        ASSERT_FALSE(history[side].empty());
        const int total = history[side].back()["TotalScore"];
        best = std::max(best, total);
        worst = std::min(worst, total);
    }
    EXPECT_TRUE(best >= 250 || worst <= -200) << best << " " << worst;

    const auto receivers = ReceiversByEvent(ReadFile(dir / "data" / "analytics.jsonl").value_or(""));
    const std::set<std::string> all = {"attribution", "cloud", "game_analytics"};
    ASSERT_TRUE(receivers.count("round_ended"));
    // Compares whole sets, so an additional service fails the test just as a missing one does.
    EXPECT_EQ(receivers.at("round_ended"), all);
    // Either side may win with this seed, so the test takes whichever result was logged.
    const std::string result = receivers.count("game_win") ? "game_win" : "game_lose";
    ASSERT_TRUE(receivers.count(result)) << "no game result was reported";
    EXPECT_EQ(receivers.at(result), all);
}

}  // namespace
}  // namespace tests
