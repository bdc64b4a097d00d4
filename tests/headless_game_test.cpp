// Whole headless games on fresh data folders: the tutorial hand first, then normal games;
// every hand in the session log follows the rules and every stored hand record the scoring.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/spades_data.h"
#include "table/features/seeds_handler.h"
#include "tests/saved_game.h"
#include "tests/session_log.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

std::vector<engine::CardData> TutorialCards(engine::PlayerPosition position) {
    for (const auto& [seat, cards] : table::SeedsHandler::TutorialSeed())
        if (seat == position) return cards;
    return {};
}

std::string CardsText(const std::vector<engine::CardData>& cards) {
    std::string text;
    for (const engine::CardData& c : cards)
        text += c.ToString() + ",";
    return text;
}

int FirstLeader(const LoggedHand& hand) {
    if (hand.tricks.empty() || hand.tricks.front().plays.empty()) return -1;
    return hand.tricks.front().plays.front().seat;
}

class ThreeGames : public ::testing::TestWithParam<unsigned long long> {};

TEST_P(ThreeGames, TutorialThenNormalGamesFollowTheRules) {
    const unsigned long long seed = GetParam();
    TempFolder data;
    const auto logPath = data / "session.log";
    const RunResult run = RunHeadless(seed, data.path(), logPath, {"--games", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto text = ReadFile(logPath);
    ASSERT_TRUE(text.has_value()) << "no session log";
    const SessionLog log = ParseSessionLog(*text);
    EXPECT_TRUE(log.errors.empty()) << JoinLines(log.errors);
    // The tutorial hand, then at least one hand for each of the two normal games.
    ASSERT_GE(log.hands.size(), 3u);

    // The tutorial: the fixed deal, led by West, one hand.
    const LoggedHand& tutorial = log.hands.front();
    ASSERT_EQ(tutorial.seats.size(), 4u);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(CardsText(tutorial.seats[seat].cards),
                  CardsText(TutorialCards(static_cast<engine::PlayerPosition>(seat))))
            << SeatName(seat);
    EXPECT_EQ(FirstLeader(tutorial), 1) << "West leads the tutorial hand";
    EXPECT_NE(CardsText(log.hands[1].seats.at(0).cards),
              CardsText(TutorialCards(engine::PlayerPosition::South)))
        << "the hand after the tutorial is dealt afresh";

    for (std::size_t h = 0; h < log.hands.size(); ++h) {
        HandCheckOptions options;
        options.tutorial = h == 0;
        if (h == 0) options.firstLeader = 1;
        const auto errors = CheckHand(log.hands[h], options);
        EXPECT_TRUE(errors.empty()) << "hand " << h + 1 << " (seed " << seed << "):\n"
                                    << JoinLines(errors);
    }

    // The run stopped while the third game's result showed: the save holds that game.
    const nlohmann::json game = StoredGame(data.path());
    ASSERT_TRUE(game.is_object()) << "no stored game";
    EXPECT_EQ(game["CurrentState"], 6) << "the result of a finished game shows (Reset)";
    EXPECT_EQ(game["IsTutorial"], false);
    std::string readError;
    EXPECT_TRUE(engine::ReadSpadesDataText(game.dump(), readError).has_value()) << readError;
    const nlohmann::json settings = StoredGameSettings(data.path());
    ASSERT_TRUE(settings.is_object());
    ASSERT_EQ(settings["blindNil"], false) << "the checks read every bid as an open bid";
    const bool sandbag = settings.value("sandbagPenalty", false);
    const auto historyErrors = CheckHistory(game, log, sandbag, false);
    EXPECT_TRUE(historyErrors.empty()) << JoinLines(historyErrors);

    // Within the game the first seat moves one on every hand; the save names the last one.
    const nlohmann::json& us = game["TeamsRoundsStatsHistory"]["Us"];
    const nlohmann::json& them = game["TeamsRoundsStatsHistory"]["Them"];
    ASSERT_FALSE(us.empty());
    const std::size_t count = us.size();
    ASSERT_LE(count + 2, log.hands.size()) << "the hands of two normal games after the tutorial";
    for (std::size_t i = log.hands.size() - count + 1; i < log.hands.size(); ++i)
        EXPECT_EQ(FirstLeader(log.hands[i]), (FirstLeader(log.hands[i - 1]) + 1) % 4)
            << "hand " << i + 1;
    EXPECT_EQ(game["LastRoundStartingPlayerIndex"], FirstLeader(log.hands.back()));
    // The game is over: one side reached the match score or fell to the minimum.
    const int usTotal = us.back()["TotalScore"];
    const int themTotal = them.back()["TotalScore"];
    const int matchScore = settings.value("matchScore", 500);
    EXPECT_TRUE(std::max(usTotal, themTotal) >= matchScore || std::min(usTotal, themTotal) <= -200)
        << usTotal << " : " << themTotal;

    const auto prefs = ReadFile(data / "prefs.json");
    ASSERT_TRUE(prefs.has_value());
    EXPECT_EQ(nlohmann::json::parse(*prefs).value("tutor_deal_finished", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ThreeGames,
                         ::testing::Values(1ULL, 2ULL, 7ULL, 42ULL, 1234ULL, 99991ULL,
                                           4000000007ULL, 18446744073709551615ULL));

// Whole games with the blind-nil option on and South bidding blind nil at every offer: every
// hand follows the rules and every stored record scores South's nil at 200.
TEST(BlindNilGames, SouthsBlindNilsAreScoredAtDoubleTheNil) {
    TempFolder data;
    // The tutorial first, then the option switched on in the stored settings.
    const RunResult tutorial = RunHeadless(3, data.path(), data / "tutorial.log", {"--games", "1"});
    ASSERT_EQ(tutorial.exitCode, 0) << tutorial.err;
    const auto saved = ReadFile(data / "save.json");
    ASSERT_TRUE(saved.has_value());
    nlohmann::json file = nlohmann::json::parse(*saved);
    ASSERT_TRUE(file["data"]["app_settings"]["GameSettings"].is_object());
    file["data"]["app_settings"]["GameSettings"]["blindNil"] = true;
    ASSERT_TRUE(WriteFile(data / "save.json", file.dump()));

    const auto logPath = data / "session.log";
    const RunResult run =
        RunHeadless(3, data.path(), logPath, {"--games", "2", "--autoplay-blind-nil"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const SessionLog log = ParseSessionLog(ReadFile(logPath).value_or(""));
    EXPECT_TRUE(log.errors.empty()) << JoinLines(log.errors);
    ASSERT_GE(log.hands.size(), 2u);
    for (std::size_t h = 0; h < log.hands.size(); ++h) {
        const auto errors = CheckHand(log.hands[h], HandCheckOptions{});
        EXPECT_TRUE(errors.empty()) << "hand " << h + 1 << ":\n" << JoinLines(errors);
        ASSERT_EQ(log.hands[h].seats.size(), 4u);
        EXPECT_EQ(log.hands[h].seats[0].bid, 0) << "hand " << h + 1 << ": South bids blind nil";
    }

    const nlohmann::json game = StoredGame(data.path());
    ASSERT_TRUE(game.is_object());
    const nlohmann::json settings = StoredGameSettings(data.path());
    ASSERT_EQ(settings["blindNil"], true);
    const auto errors =
        CheckHistory(game, log, settings.value("sandbagPenalty", false), false, false, true);
    EXPECT_TRUE(errors.empty()) << JoinLines(errors);
    for (const nlohmann::json& hand : game["TeamsRoundsStatsHistory"]["Us"])
        EXPECT_GE(std::abs(hand["NilScore"].get<int>()), 200) << hand.dump();
}

// The tutorial game alone: its hand is scored and stored like any hand, North's tricks
// counting for South.
TEST(TutorialGame, IsOneHandScoredLikeAnyOther) {
    TempFolder data;
    const auto logPath = data / "session.log";
    const RunResult run = RunHeadless(5, data.path(), logPath, {"--games", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const SessionLog log = ParseSessionLog(ReadFile(logPath).value_or(""));
    EXPECT_TRUE(log.errors.empty()) << JoinLines(log.errors);
    ASSERT_EQ(log.hands.size(), 1u);
    HandCheckOptions options;
    options.tutorial = true;
    options.firstLeader = 1;
    EXPECT_TRUE(CheckHand(log.hands[0], options).empty())
        << JoinLines(CheckHand(log.hands[0], options));
    const nlohmann::json game = StoredGame(data.path());
    ASSERT_TRUE(game.is_object());
    EXPECT_EQ(game["IsTutorial"], true);
    ASSERT_EQ(game["TeamsRoundsStatsHistory"]["Us"].size(), 1u);
    const auto errors = CheckHistory(game, log, false, true);
    EXPECT_TRUE(errors.empty()) << JoinLines(errors);
    EXPECT_EQ(CreditedTricks(log.hands[0], true)[2], 0) << "North is never credited";
}

// The same seed replays the same session, byte for byte; another seed plays another one.
TEST(Determinism, SameSeedSameSessionLog) {
    std::vector<std::string> logs;
    for (unsigned long long seed : {77ULL, 77ULL, 78ULL}) {
        TempFolder data;
        const auto logPath = data / "session.log";
        const RunResult run = RunHeadless(seed, data.path(), logPath, {"--games", "2"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        logs.push_back(ReadFile(logPath).value_or(""));
        ASSERT_FALSE(logs.back().empty());
    }
    EXPECT_TRUE(logs[0] == logs[1]) << "seed 77 gave two different session logs";
    EXPECT_NE(logs[0], logs[2]);
}

// A game started from a terminal says nothing while all is well: a first start and a whole game
// print nothing at all. What this build does without by design (a remote-configuration server,
// an attribution key) is said at info level, which --verbose shows, and showing it changes
// nothing the game does.
TEST(QuietTerminal, AFirstStartAndAWholeGamePrintNothing) {
    RunOptions noKey;
    noKey.unsetEnv = {"SPADES_ATTRIBUTION_DEV_KEY"};
    std::vector<std::string> logs;
    std::vector<std::string> errs;
    for (const bool verbose : {false, true}) {
        TempFolder folder;
        const auto logPath = folder / "session.log";
        std::vector<std::string> args = {"--headless",    "--autoplay",
                                         "--seed",        "5",
                                         "--data-dir",    (folder / "data").string(),
                                         "--session-log", logPath.string(),
                                         "--games",       "2"};
        if (verbose) args.push_back("--verbose");
        const RunResult run = RunSpades(args, noKey);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        errs.push_back(run.err);
        logs.push_back(ReadFile(logPath).value_or(""));
    }
    EXPECT_EQ(errs[0], "");
    for (const char* line : {"[info] [Firebase] RemoteConfig fetch error: ",
                             "[info] [Attribution] the developer key is not set\n"})
        EXPECT_NE(errs[1].find(line), std::string::npos) << line << " in:\n" << errs[1];
    EXPECT_EQ(errs[1].find("[warning]"), std::string::npos) << errs[1];
    EXPECT_EQ(errs[1].find("[error]"), std::string::npos) << errs[1];
    ASSERT_FALSE(logs[0].empty());
    EXPECT_TRUE(logs[0] == logs[1]) << "--verbose changed the session log";

    // A key of the wrong form is a mistake in the build, and says so.
    TempFolder folder;
    RunOptions badKey;
    badKey.setEnv = {"SPADES_ATTRIBUTION_DEV_KEY=short"};
    const RunResult run = RunSpades(
        {"--headless", "--data-dir", (folder / "data").string(), "--frames", "30"}, badKey);
    EXPECT_EQ(run.err, "[warning] [Attribution] the developer key is not 22 letters and digits\n");
}

}  // namespace
}  // namespace tests
