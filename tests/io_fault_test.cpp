// A disk that fails under the real program: a preloaded shim fails the K-th open, write, fsync
// or rename in the data folder (with ENOSPC, EIO or EFBIG) and lets every later one pass. For
// each K across a hand end and a game end, the run plays on to the game's end and quits, and a
// restart on the same folder finishes the game: every hand and game is counted once, the coins
// are what the results paid, and nothing the player had is lost. Headless runs on the virtual
// clock are deterministic, so a logged run without a fault tells which call is which.
//
// CI runs a strided share of the K; SPADES_IO_FAULT_ALL=1 runs every K with each error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/spades_process.h"
#include "tests/stored_progress.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Call {
    std::string kind;  // open, write, fsync, rename
    std::string name;
};

struct Fault {
    long at = 0;  // the K-th call, 0 for none
    int error = ENOSPC;
};

RunResult Play(const fs::path& dir, unsigned long long seed, const Fault& fault,
               const fs::path& callLog = {}) {
    RunOptions options;
    options.setEnv = {std::string("LD_PRELOAD=") + IO_FAULT_SHIM, "SPADES_IO_DIR=" + dir.string()};
    if (fault.at > 0) {
        options.setEnv.push_back("SPADES_IO_FAIL=" + std::to_string(fault.at));
        options.setEnv.push_back("SPADES_IO_ERRNO=" + std::to_string(fault.error));
    }
    if (!callLog.empty()) options.setEnv.push_back("SPADES_IO_LOG=" + callLog.string());
    options.timeoutSeconds = 120;
    return RunSpades({"--headless", "--autoplay", "--seed", std::to_string(seed), "--data-dir",
                      dir.string(), "--games", "1"},
                     options);
}

std::vector<Call> ReadCalls(const fs::path& log) {
    std::vector<Call> calls;
    const std::string text = ReadFile(log).value_or("");
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = text.substr(at, end - at);
        const std::size_t space = line.find(' ');
        calls.push_back({line.substr(0, space), line.substr(space + 1)});
    }
    return calls;
}

// The preferences a player set, which no fault may cost: every member of `before` other than
// the counted ones (checked by CheckStep) and those every start rewrites.
std::vector<std::string> LostPreferences(const fs::path& before, const fs::path& after) {
    const json old = json::parse(StoredText(before, "prefs.json").value_or("{}"), nullptr, false);
    const json now = json::parse(StoredText(after, "prefs.json").value_or("{}"), nullptr, false);
    std::vector<std::string> lost;
    if (!old.is_object()) return lost;
    for (const auto& [key, value] : old.items()) {
        if (!now.is_object() || !now.contains(key)) lost.push_back("prefs.json lost " + key);
    }
    return lost;
}

struct ProbedGame {
    TempFolder base;  // the tutorial played: the next start begins a normal game
    Stored start;
    std::vector<Call> calls;  // of the normal game played through with no fault
    std::vector<long> points;
    int fsyncs = 0;
    bool ok = false;
};

const ProbedGame& TheSetup() {
    static ProbedGame* setup = [] {
        auto* s = new ProbedGame;
        if (Play(s->base.path(), 11, {}).exitCode != 0) return s;
        s->start = ReadStored(s->base.path());
        TempFolder probe;
        CopyFolder(s->base.path(), probe.path());
        const fs::path log =
            probe.path().parent_path() / (probe.path().filename().string() + ".io");
        const RunResult probed = Play(probe.path(), 12, {}, log);
        s->calls = ReadCalls(log);
        fs::remove(log);
        if (probed.exitCode != 0) return s;
        // Each change of the two files starts with its journal's temporary file.
        std::vector<long> commits;
        for (std::size_t i = 0; i < s->calls.size(); ++i) {
            if (s->calls[i].kind == "open" && s->calls[i].name.rfind(".commit.json.tmp-", 0) == 0)
                commits.push_back(static_cast<long>(i) + 1);
            if (s->calls[i].kind == "fsync") ++s->fsyncs;
        }
        // The first hand end, and from the last hand end on: the game end, the quit's save
        // and the quit itself.
        if (commits.size() < 5) return s;
        for (long k = commits[0]; k < commits[1]; ++k)
            s->points.push_back(k);
        for (long k = commits[commits.size() - 4]; k <= static_cast<long>(s->calls.size()); ++k)
            s->points.push_back(k);
        s->ok = true;
        return s;
    }();
    return *setup;
}

// From a copy of `from` (whose progress is `start`), a run that fails at `fault` plays on to the
// game's end and quits, then a restart finishes the game.
std::vector<std::string> FailAndGoOn(const fs::path& from, const Stored& start, const Fault& fault,
                                     unsigned long long seed) {
    std::vector<std::string> errors;
    TempFolder folder;
    CopyFolder(from, folder.path());
    const RunResult faulted = Play(folder.path(), seed, fault);
    if (faulted.exitCode != 0)
        errors.push_back("the run with the fault ended with " + std::to_string(faulted.exitCode) +
                         " (signal " + std::to_string(faulted.signal) + ")");
    const Stored atQuit = ReadStored(folder.path());
    for (const std::string& e : CheckStep(start, atQuit))
        errors.push_back("after the fault: " + e);
    const RunResult resumed = Play(folder.path(), seed + 1, {});
    if (resumed.exitCode != 0) errors.push_back("the restart failed: " + resumed.err);
    const Stored end = ReadStored(folder.path());
    for (const std::string& e : CheckStep(atQuit, end))
        errors.push_back("after the restart: " + e);
    if (!end.Over()) errors.push_back("the restart did not finish the game");
    for (const std::string& e : LostPreferences(from, folder.path()))
        errors.push_back(e);
    if (!Leftovers(folder.path()).empty())
        errors.push_back("left behind: " + Join(Leftovers(folder.path())));
    return errors;
}

// The faults to try at `points`: a full disk at every other one (at every one with
// `everyFullDisk`), a failing disk and a file-size limit at a share of them; all of them each
// way with SPADES_IO_FAULT_ALL.
std::vector<Fault> Faults(const std::vector<long>& points, bool everyFullDisk) {
    const bool all = std::getenv("SPADES_IO_FAULT_ALL") != nullptr &&
                     std::string(std::getenv("SPADES_IO_FAULT_ALL")) != "0";
    std::vector<Fault> faults;
    const struct {
        int error;
        std::size_t stride, offset;
    } shares[] = {{ENOSPC, everyFullDisk ? 1u : 2u, 0}, {EIO, 7, 3}, {EFBIG, 7, 5}};
    for (const auto& share : shares) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (all || i % share.stride == share.offset % share.stride)
                faults.push_back({points[i], share.error});
        }
    }
    return faults;
}

const char* ErrorName(int error) {
    return error == ENOSPC ? "ENOSPC" : error == EIO ? "EIO" : "EFBIG";
}

// Runs FailAndGoOn for each fault at `points`, a few at a time (each is a whole game and a
// restart); `calls` names what each point is.
void Sweep(const fs::path& from, const Stored& start, const std::vector<long>& points,
           const std::vector<Call>& calls, unsigned long long seed, bool everyFullDisk) {
    const std::vector<Fault> faults = Faults(points, everyFullDisk);
    constexpr std::size_t kParallel = 5;
    for (std::size_t first = 0; first < faults.size(); first += kParallel) {
        std::vector<std::pair<Fault, std::future<std::vector<std::string>>>> running;
        for (std::size_t i = first; i < std::min(faults.size(), first + kParallel); ++i)
            running.emplace_back(faults[i],
                                 std::async(std::launch::async, FailAndGoOn, std::cref(from),
                                            std::cref(start), faults[i], seed));
        for (auto& [fault, job] : running) {
            const std::vector<std::string> errors = job.get();
            const std::size_t at = static_cast<std::size_t>(fault.at) - 1;
            const Call call = at < calls.size() ? calls[at] : Call{"?", "?"};
            EXPECT_TRUE(errors.empty()) << ErrorName(fault.error) << " at call " << fault.at << " ("
                                        << call.kind << " " << call.name << "):\n"
                                        << Join(errors);
        }
    }
}

TEST(IoFaultTest, AFailedCallAnywhereInAHandEndOrAGameEndCountsEachOnce) {
    const ProbedGame& setup = TheSetup();
    ASSERT_TRUE(setup.ok) << "the probe game did not run: " << setup.calls.size() << " calls";
    Sweep(setup.base.path(), setup.start, setup.points, setup.calls, 12, false);
}

// A stop between the two files of the first hand end leaves the journal, prefs.json changed and
// save.json not; the next start then fails at any one call while it finishes that change: it
// plays from the journal's texts, never from the half-changed files, and finishes the change
// when it can.
TEST(IoFaultTest, AStartThatCannotFinishAnInterruptedChangePlaysFromItsJournal) {
    const ProbedGame& setup = TheSetup();
    ASSERT_TRUE(setup.ok);
    // The rename of save.json that follows the first journal's.
    long renames = 0, stopAt = 0;
    bool journal = false;
    for (const Call& call : setup.calls) {
        if (call.kind != "rename") continue;
        ++renames;
        journal = journal || call.name == "commit.json";
        if (journal && call.name == "save.json") {
            stopAt = renames;
            break;
        }
    }
    ASSERT_GT(stopAt, 0);
    TempFolder stopped;
    CopyFolder(setup.base.path(), stopped.path());
    RunOptions options;
    options.setEnv = {std::string("LD_PRELOAD=") + KILL_AT_RENAME_SHIM,
                      "SPADES_KILL_AT_RENAME=" + std::to_string(stopAt)};
    options.timeoutSeconds = 120;
    const RunResult killed = RunSpades({"--headless", "--autoplay", "--seed", "12", "--data-dir",
                                        stopped.path().string(), "--games", "1"},
                                       options);
    ASSERT_EQ(killed.signal, SIGKILL);
    ASSERT_TRUE(fs::exists(stopped / "commit.json"));
    const Stored atStop = ReadStored(stopped.path());
    ASSERT_TRUE(CheckStep(setup.start, atStop).empty()) << Join(CheckStep(setup.start, atStop));

    // Every call of the start up to the first hand end after it.
    TempFolder probe;
    CopyFolder(stopped.path(), probe.path());
    const fs::path log = probe.path().parent_path() / (probe.path().filename().string() + ".io");
    ASSERT_EQ(Play(probe.path(), 13, {}, log).exitCode, 0);
    const std::vector<Call> calls = ReadCalls(log);
    fs::remove(log);
    std::vector<long> points;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == "open" && calls[i].name.rfind(".commit.json.tmp-", 0) == 0) break;
        points.push_back(static_cast<long>(i) + 1);
    }
    ASSERT_FALSE(points.empty());
    // A start makes few calls: each one fails with a full disk.
    Sweep(stopped.path(), atStop, points, calls, 13, true);
}

// A whole game under a file-size limit (`ulimit -f`): the journal and the game do not fit, the
// preferences alone do. Nothing is counted that the saved game does not hold, and a restart
// without the limit finishes the game with each hand and the game counted once.
TEST(IoFaultTest, AGameUnderAFileSizeLimitCountsWhatItSavedOnly) {
    const ProbedGame& setup = TheSetup();
    ASSERT_TRUE(setup.ok);
    for (const long long limit : {1024LL, 2048LL}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        TempFolder folder;
        CopyFolder(setup.base.path(), folder.path());
        RunOptions options;
        options.fileSizeLimitBytes = limit;
        options.timeoutSeconds = 120;
        const RunResult limited = RunSpades({"--headless", "--autoplay", "--seed", "12",
                                             "--data-dir", folder.path().string(), "--games", "1"},
                                            options);
        ASSERT_EQ(limited.exitCode, 0) << limited.err;
        const Stored atQuit = ReadStored(folder.path());
        EXPECT_TRUE(CheckStep(setup.start, atQuit).empty()) << Join(CheckStep(setup.start, atQuit));
        const RunResult resumed = Play(folder.path(), 13, {});
        ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
        const Stored end = ReadStored(folder.path());
        EXPECT_TRUE(CheckStep(atQuit, end).empty()) << Join(CheckStep(atQuit, end));
        EXPECT_TRUE(end.Over());
    }
}

// Each change is written once and made durable once a session: a whole game syncs no more
// than it did before the journal (70).
TEST(IoFaultTest, AGameSyncsNoMoreThanBeforeTheJournal) {
    const ProbedGame& setup = TheSetup();
    ASSERT_TRUE(setup.ok);
    RecordProperty("fsyncs", setup.fsyncs);
    EXPECT_LE(setup.fsyncs, 70);
}

}  // namespace
}  // namespace tests
