// The UI explorer: whole games on which the autopilot also taps random widgets a person could tap
// (every screen, restart and offer), run against the built program, which in the sanitizer pass
// is the instrumented one. The run must end cleanly and every hand must still follow the rules.
// The explorer steers every run through the restarts and offers checked here, so each seed must
// show them all. CI runs three seeds; SPADES_EXPLORER_SEEDS adds more, comma-separated, each N or
// Nb (South bids blind nil), for instance SPADES_EXPLORER_SEEDS=20,20b,21 build/e2e_tests
// --gtest_filter='*Explorer*' (the test binary itself: ctest lists the tests at build time).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/session_log.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

// Games restarted by a rule change the player confirmed (each logs its rule's event once).
int RuleChangeRestarts(const std::string& analytics) {
    int count = 0;
    std::istringstream in(analytics);
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("service", "") != "cloud") continue;
        const std::string name = event.value("name", "");
        if (name == "setting_blind_nil" || name == "change_match_score" ||
            name == "setting_sandbag_penalty")
            ++count;
    }
    return count;
}

bool Mentions(const std::vector<std::string>& explored, const std::string& part) {
    for (const std::string& line : explored)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Every offer on whenever its moment comes: power hand and change hand from the first hand on,
// with no cooldown and uses to spare, the reward bid and save nil.
constexpr const char* kEveryOfferOn = R"({
    "power_hand_use_count": 1000, "power_hand_show_start_round": 0,
    "power_hand_show_timer_interval": 0,
    "change_hand_use_count": 1000, "change_hand_show_start_round": 0,
    "reward_bid_button_enabled": true,
    "save_nil_enabled": true, "save_nil_duration_seconds": 10
})";

struct ExplorerRun {
    unsigned long long seed;
    // South bids blind nil whenever the option is on, so save nil is offered.
    bool blindNil = false;
    // An entry of SPADES_EXPLORER_SEEDS that is neither N nor Nb (the test fails on it).
    std::string unreadable = {};
};

void PrintTo(const ExplorerRun& run, std::ostream* out) {
    if (!run.unreadable.empty())
        *out << "'" << run.unreadable << "'";
    else
        *out << run.seed << (run.blindNil ? "b" : "");
}

// CI's share, then the runs SPADES_EXPLORER_SEEDS asks for (each once).
std::vector<ExplorerRun> ExplorerRuns() {
    std::vector<ExplorerRun> runs = {{1}, {2}, {5, true}};
    const char* extra = std::getenv("SPADES_EXPLORER_SEEDS");
    std::istringstream in(extra != nullptr ? extra : "");
    std::string entry;
    while (std::getline(in, entry, ',')) {
        if (entry.empty()) continue;
        ExplorerRun run{0};
        run.blindNil = entry.back() == 'b';
        const std::string digits = entry.substr(0, entry.size() - (run.blindNil ? 1 : 0));
        if (digits.empty() || digits.size() > 18 ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            run.unreadable = entry;
        } else {
            run.seed = std::stoull(digits);
        }
        const bool known = std::any_of(runs.begin(), runs.end(), [&run](const ExplorerRun& r) {
            return r.seed == run.seed && r.blindNil == run.blindNil &&
                   r.unreadable == run.unreadable;
        });
        if (!known) runs.push_back(run);
    }
    return runs;
}

class ExplorerSanitizedTest : public ::testing::TestWithParam<ExplorerRun> {};

TEST_P(ExplorerSanitizedTest, WholeGamesThroughEveryScreenEndCleanlyAndFollowTheRules) {
    ASSERT_TRUE(GetParam().unreadable.empty())
        << "SPADES_EXPLORER_SEEDS: '" << GetParam().unreadable << "' is not N or Nb";
    const unsigned long long seed = GetParam().seed;
    TempFolder data;
    const auto logPath = data / "session.log";
    const auto remotePath = data / "remote_config.json";
    ASSERT_TRUE(WriteFile(remotePath, kEveryOfferOn));
    RunOptions options;
    options.timeoutSeconds = 420;  // the instrumented program is several times slower
    std::vector<std::string> args = {
        "--headless",      "--autoplay",         "--explore",     "6",
        "--seed",          std::to_string(seed), "--games",       "3",
        "--data-dir",      data.path().string(), "--session-log", logPath.string(),
        "--remote-config", remotePath.string()};
    if (GetParam().blindNil) args.push_back("--autoplay-blind-nil");
    const RunResult run = RunSpades(args, options);
    ASSERT_FALSE(run.timedOut) << "seed " << seed;
    ASSERT_EQ(run.exitCode, 0) << "seed " << seed << "\n" << run.err;
    EXPECT_EQ(run.err.find("ERROR: AddressSanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error:"), std::string::npos) << run.err;

    const SessionLog log = ParseSessionLog(ReadFile(logPath).value_or(""));
    ASSERT_GE(log.explored.size(), 40u) << "the explorer hardly tapped";
    // The replay record names the screens and restarts it went through.
    EXPECT_TRUE(Mentions(log.explored, "SettingsButton"));
    EXPECT_TRUE(Mentions(log.explored, "key Escape"));
    // The offers are tapped when they show: the power hand at the bids, save nil once South's
    // nil takes a trick.
    EXPECT_TRUE(Mentions(log.explored, "RootPowerHandButton")) << "seed " << seed;
    if (GetParam().blindNil) {
        EXPECT_TRUE(Mentions(log.explored, "SaveNilPanel")) << "seed " << seed;
    }
    EXPECT_GE(RuleChangeRestarts(ReadFile(data / "analytics.jsonl").value_or("")), 3)
        << "seed " << seed;

    ASSERT_GE(log.hands.size(), 4u);
    for (std::size_t h = 0; h < log.hands.size(); ++h) {
        // A restart during the deal ends a hand before its cards were logged.
        if (log.hands[h].seats.empty() && log.hands[h].tricks.empty()) continue;
        HandCheckOptions check;
        check.tutorial = h == 0;
        check.complete = false;  // a restart may cut a hand short
        const auto errors = CheckHand(log.hands[h], check);
        EXPECT_TRUE(errors.empty()) << "hand " << h + 1 << " (seed " << seed << "):\n"
                                    << JoinLines(errors);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExplorerSanitizedTest, ::testing::ValuesIn(ExplorerRuns()),
                         [](const ::testing::TestParamInfo<ExplorerRun>& info) {
                             if (!info.param.unreadable.empty())
                                 return "unreadable" + std::to_string(info.index);
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.blindNil ? "_blind_nil" : "");
                         });

}  // namespace
}  // namespace tests
