// Killing the real program with SIGKILL at any moment and starting it again on the same data
// folder: every hand and every game is counted exactly once, and the coins are what the results
// paid. The kills come at random delays and at every file rename of a hand end and a game end
// (a preloaded shim kills the program just before its N-th rename; headless runs on the virtual
// clock are deterministic, so a logged run tells which rename is which).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/spades_process.h"
#include "tests/stored_progress.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Kill {
    long atRename = 0;  // 0: none
    int afterMs = 0;    // 0: none
};

RunResult Play(const fs::path& dir, unsigned long long seed, const Kill& kill,
               const fs::path& renameLog = {}) {
    RunOptions options;
    options.setEnv.push_back(std::string("LD_PRELOAD=") + KILL_AT_RENAME_SHIM);
    if (kill.atRename > 0)
        options.setEnv.push_back("SPADES_KILL_AT_RENAME=" + std::to_string(kill.atRename));
    if (!renameLog.empty()) options.setEnv.push_back("SPADES_RENAME_LOG=" + renameLog.string());
    options.killAfterMs = kill.afterMs;
    options.timeoutSeconds = 120;
    return RunSpades({"--headless", "--autoplay", "--seed", std::to_string(seed), "--data-dir",
                      dir.string(), "--games", "1"},
                     options);
}

// One folder, stopped again and again at random moments and at random renames, each run
// starting where the last one was stopped, until the games have been played through.
TEST(KillRestartTest, RandomStopsNeverCountAHandOrAGameTwice) {
    TempFolder data;
    std::mt19937 random(20261230);
    Stored before = ReadStored(data.path());
    constexpr int kRuns = 24;
    for (int run = 0; run < kRuns; ++run) {
        Kill kill;
        if (run % 2 == 0)
            kill.atRename = std::uniform_int_distribution<long>(1, 14)(random);
        else
            kill.afterMs = std::uniform_int_distribution<int>(200, 2500)(random);
        const RunResult result = Play(data.path(), 500 + run, kill);
        ASSERT_FALSE(result.timedOut) << "run " << run;
        const Stored after = ReadStored(data.path());
        const auto errors = CheckStep(before, after);
        EXPECT_TRUE(errors.empty()) << "run " << run << " (kill at rename " << kill.atRename
                                    << ", after " << kill.afterMs << " ms):\n"
                                    << Join(errors);
        before = after;
    }
    // A last run plays on to the end of a game and quits; nothing of the stops is left.
    const RunResult last = Play(data.path(), 999, {});
    ASSERT_EQ(last.exitCode, 0) << last.err;
    const Stored after = ReadStored(data.path());
    EXPECT_TRUE(CheckStep(before, after).empty()) << Join(CheckStep(before, after));
    EXPECT_TRUE(after.Over());
    EXPECT_GE(after.won + after.lost, 1) << "the stops left too little play to test";
    EXPECT_TRUE(Leftovers(data.path()).empty()) << Join(Leftovers(data.path()));
}

// A game played from its start to its result, stopped once at each rename of its first hand
// end and of its end (in its own folder, all at once), then played on to its result: the
// statistics agree with the game at the stop and after it, and the game counts once.
// A start that finds prefs.json damaged sets it aside and puts the last good copy back in its
// place; a stop at any rename of that start must still leave the player's coins for the next.
TEST(KillRestartTest, AStopWhileADamagedFileIsReplacedKeepsTheLastGoodCopy) {
    TempFolder played;
    // The tutorial, then a game that pays coins.
    ASSERT_EQ(Play(played.path(), 11, Kill{}).exitCode, 0);
    ASSERT_EQ(Play(played.path(), 11, Kill{}).exitCode, 0);
    const int coins = ReadStored(played.path()).coins;
    ASSERT_GT(coins, 0);
    for (long atRename = 1; atRename <= 4; ++atRename) {
        SCOPED_TRACE("killed before rename " + std::to_string(atRename));
        TempFolder data;
        CopyFolder(played.path(), data.path());
        const std::string whole = ReadFile(data / "prefs.json").value_or("");
        ASSERT_TRUE(WriteFile(data / "prefs.json", whole.substr(0, whole.size() - 1)));
        Play(data.path(), 11, Kill{atRename, 0});
        RunOptions options;
        options.timeoutSeconds = 60;
        ASSERT_EQ(
            RunSpades({"--headless", "--data-dir", data.path().string(), "--frames", "2"}, options)
                .exitCode,
            0);
        EXPECT_GE(ReadStored(data.path()).coins, coins);
    }
}

TEST(KillRestartTest, AStopAtAnyRenameOfAHandEndOrAGameEndCountsOnce) {
    TempFolder base;
    // The tutorial played through: the next start begins a normal game.
    const RunResult tutorial = Play(base.path(), 11, {});
    ASSERT_EQ(tutorial.exitCode, 0) << tutorial.err;
    const Stored start = ReadStored(base.path());
    ASSERT_TRUE(start.Over());

    TempFolder probe;
    CopyFolder(base.path(), probe.path());
    const fs::path log = probe / "renames.log";
    const RunResult probed = Play(probe.path(), 12, {}, log);
    ASSERT_EQ(probed.exitCode, 0) << probed.err;
    std::vector<std::string> renames;
    {
        const std::string text = ReadFile(log).value_or("");
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos;
             at = end + 1)
            renames.push_back(text.substr(at, end - at));
    }
    std::vector<long> saves;  // 1-based numbers of the renames of save.json
    for (std::size_t i = 0; i < renames.size(); ++i)
        if (renames[i] == "save.json") saves.push_back(static_cast<long>(i) + 1);
    ASSERT_GE(saves.size(), 4u) << "a game of several hands: " << Join(renames);

    // Every rename up to the first hand's save, and every one from the last hand end on.
    std::vector<long> points;
    for (long n = 1; n <= saves.front(); ++n)
        points.push_back(n);
    for (long n = saves[saves.size() - 4] + 1; n <= static_cast<long>(renames.size()); ++n)
        points.push_back(n);

    struct Outcome {
        long point = 0;
        std::vector<std::string> errors;
    };
    const auto stopAndGoOn = [&](long point) {
        Outcome outcome{point, {}};
        TempFolder folder;
        CopyFolder(base.path(), folder.path());
        const RunResult stopped = Play(folder.path(), 12, {point, 0});
        if (stopped.signal != SIGKILL) outcome.errors.push_back("the run was not stopped there");
        const Stored atStop = ReadStored(folder.path());
        for (const std::string& e : CheckStep(start, atStop))
            outcome.errors.push_back("at the stop: " + e);
        const RunResult resumed = Play(folder.path(), 13, {});
        if (resumed.exitCode != 0) outcome.errors.push_back("the restart failed: " + resumed.err);
        const Stored end = ReadStored(folder.path());
        for (const std::string& e : CheckStep(atStop, end))
            outcome.errors.push_back("after the restart: " + e);
        if (!end.Over()) outcome.errors.push_back("the restart did not finish the game");
        if (!Leftovers(folder.path()).empty())
            outcome.errors.push_back("left behind: " + Join(Leftovers(folder.path())));
        return outcome;
    };
    // A few at a time: each is a whole game.
    constexpr std::size_t kParallel = 4;
    for (std::size_t first = 0; first < points.size(); first += kParallel) {
        std::vector<std::future<Outcome>> running;
        for (std::size_t i = first; i < std::min(points.size(), first + kParallel); ++i)
            running.push_back(std::async(std::launch::async, stopAndGoOn, points[i]));
        for (auto& job : running) {
            const Outcome outcome = job.get();
            EXPECT_TRUE(outcome.errors.empty())
                << "stopped before rename " << outcome.point << " ("
                << renames[static_cast<std::size_t>(outcome.point) - 1] << "):\n"
                << Join(outcome.errors);
        }
    }
}

}  // namespace
}  // namespace tests
