// The data folder under the system's limits, shared by mistake, and holding what a real machine
// can hold: a file-size limit fails the saves rather than the game, a second copy of the game on
// a folder in use is refused, and links, pipes, folders and devices in the place of the game's
// own files never lead it outside the folder nor stop it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/session_log.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

std::string Tail(const std::string& text) {
    return text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
}

// Under a file-size limit (ulimit -f) the writes past it fail as on a full disk and take that
// path; the games are played to their end. The smaller limit stops the saved game, the larger
// one the analytics log late in the run. (The program's own output is limited as well, so what
// it says is not looked at here.)
TEST(DataFolderLimits, AFileSizeLimitFailsTheWritesNotTheGame) {
    for (const long long limit : {2 * 1024LL, 40 * 1024LL}) {
        TempFolder data;
        RunOptions options;
        options.timeoutSeconds = 300;
        options.fileSizeLimitBytes = limit;
        const RunResult run = RunSpades({"--headless", "--autoplay", "--seed", "3", "--data-dir",
                                         data.path().string(), "--games", "5"},
                                        options);
        EXPECT_EQ(run.signal, 0) << limit << ": " << Tail(run.err);
        EXPECT_EQ(run.exitCode, 0) << limit << ": " << Tail(run.err);
        bool stopped = false;  // whether a file did reach the limit
        for (const auto& entry : fs::recursive_directory_iterator(data.path())) {
            if (!entry.is_regular_file()) continue;
            EXPECT_LE(entry.file_size(), static_cast<std::uintmax_t>(limit)) << entry.path();
            stopped = stopped || entry.file_size() + 1024 > static_cast<std::uintmax_t>(limit);
        }
        EXPECT_TRUE(stopped) << limit;
    }
}

TEST(OneCopyPerDataFolder, ASecondCopyIsRefusedWhileTheFirstPlaysOn) {
    TempFolder dir;
    const fs::path data = dir / "data";
    const auto play = [&](const char* seed, const char* games, const fs::path& log) {
        return RunSpades({"--headless", "--autoplay", "--seed", seed, "--data-dir", data.string(),
                          "--games", games, "--session-log", log.string()},
                         {{}, 300, {}});
    };
    std::future<RunResult> first =
        std::async(std::launch::async, play, "31", "3", dir / "first.log");
    // The session log is opened once the first copy holds the folder.
    for (int wait = 0; wait < 6000 && !fs::exists(dir / "first.log"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(dir / "first.log"));

    const RunResult second = play("32", "3", dir / "second.log");
    const bool firstStillPlaying =
        first.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.err ==
                "spades: the game is already running with the data folder " + data.string() + "\n")
        << Tail(second.err);
    EXPECT_FALSE(fs::exists(dir / "second.log")) << "nothing written";

    const RunResult firstRun = first.get();
    EXPECT_TRUE(firstStillPlaying);
    EXPECT_EQ(firstRun.exitCode, 0) << Tail(firstRun.err);
    // Free again once the first is done.
    EXPECT_EQ(play("32", "1", dir / "second.log").exitCode, 0);
}

// What a folder holds, read without following links: each entry's kind, and a regular file's
// bytes and time of change. Anything written, cut, removed or added inside shows.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat at {};
        ::lstat(entry.path().c_str(), &at);
        std::string state = std::to_string(at.st_mode);
        if (S_ISREG(at.st_mode)) {
            state += " " + std::to_string(at.st_mtim.tv_sec) + "." +
                     std::to_string(at.st_mtim.tv_nsec) + " " +
                     ReadFile(entry.path()).value_or("?");
        }
        entries[fs::relative(entry.path(), folder).string()] = state;
    }
    return entries;
}

// The entries written, cut, removed or added between two snapshots.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, state] : before) {
        const auto now = after.find(name);
        if (now == after.end()) {
            changed.push_back(name + " removed");
        } else if (now->second != state) {
            changed.push_back(name + " changed");
        }
    }
    for (const auto& [name, state] : after) {
        if (before.count(name) == 0) changed.push_back(name + " added");
    }
    return changed;
}

// Lines of warning or error level the program wrote more than once.
std::vector<std::string> RepeatedProblems(const std::string& err) {
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    std::size_t start = 0;
    while (start < err.size()) {
        std::size_t end = err.find('\n', start);
        if (end == std::string::npos) end = err.size();
        const std::string line = err.substr(start, end - start);
        start = end + 1;
        if (line.rfind("[error]", 0) != 0 && line.rfind("[warning]", 0) != 0) continue;
        if (!seen.insert(line).second) repeated.push_back(line);
    }
    return repeated;
}

int CompleteHands(const std::string& sessionLog) {
    int complete = 0;
    for (const LoggedHand& hand : ParseSessionLog(sessionLog).hands) {
        bool whole = hand.tricks.size() == 13;
        for (const LoggedTrick& trick : hand.tricks)
            whole = whole && trick.winner.has_value();
        complete += whole ? 1 : 0;
    }
    return complete;
}

// Frames enough for a whole hand of a game in progress.
constexpr const char* kHandFrames = "5000";

// A played data folder, with the remote values file of the folder so that the cache is written.
const fs::path& PlayedFolder() {
    static TempFolder root;
    static const fs::path data = [] {
        const fs::path folder = root / "data";
        fs::create_directories(folder);
        WriteFile(folder / "remote_config.json", R"({"match_score":"250"})");
        RunHeadless(5, folder, root / "session.log", {"--games", "1"});
        return folder;
    }();
    return data;
}

struct Planted {
    const char* name;
    // Puts it at `at`; `outside` holds a file and a folder that belong to someone else.
    std::function<void(const fs::path& at, const fs::path& outside, bool folderOfOurs)> make;
};

const Planted kPlanted[] = {
    {"a link to a file outside", [](const fs::path& at, const fs::path& outside,
                                    bool) { fs::create_symlink(outside / "file", at); }},
    {"a link to a folder outside",
     [](const fs::path& at, const fs::path& outside, bool) {
         fs::create_directory_symlink(outside / "folder", at);
     }},
    {"a dangling link", [](const fs::path& at, const fs::path& outside,
                           bool) { fs::create_symlink(outside / "missing", at); }},
    {"a named pipe",
     [](const fs::path& at, const fs::path&, bool) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
    // For the folder of ours, the other kind: a file where the folder belongs.
    {"a folder, or a file for a folder",
     [](const fs::path& at, const fs::path&, bool folderOfOurs) {
         if (folderOfOurs) {
             ASSERT_TRUE(WriteFile(at, "not a folder"));
         } else {
             fs::create_directories(at / "inside");
         }
     }},
    // The device itself where the system lets the test make one (root, as in CI), else a link.
    {"/dev/zero",
     [](const fs::path& at, const fs::path&, bool) {
         if (::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
             fs::create_symlink("/dev/zero", at);
     }},
};

// Every file and folder the game keeps in its data folder, whether or not the played folder
// holds it yet.
const char* const kKept[] = {
    "prefs.json",
    "prefs.json.last-good",
    "save.json",
    "save.json.last-good",
    "commit.json",
    "analytics.jsonl",
    "analytics.jsonl.1",
    "notifications.json",
    ".lock",
    "configs",
    "configs/match_score.json",
    "remote_config.json",
};

TEST(PlantedInTheDataFolder, NothingOutsideIsTouchedNothingHangsAndAHandIsPlayed) {
    const fs::path& played = PlayedFolder();
    ASSERT_TRUE(fs::exists(played / "save.json"));
    for (const char* kept : kKept) {
        for (const Planted& planted : kPlanted) {
            SCOPED_TRACE(std::string(kept) + " as " + planted.name);
            TempFolder root;
            const fs::path data = root / "data";
            const fs::path outside = root / "outside";
            fs::copy(played, data, fs::copy_options::recursive);
            fs::create_directories(outside / "folder");
            // A last line without its line feed, and names the start's sweep would take.
            WriteFile(outside / "file", "someone else's\nlast line");
            WriteFile(outside / "folder" / "theirs.json", "{}");
            WriteFile(outside / "folder" / ".match_score.json.tmp-a1b2c3", "theirs");
            WriteFile(outside / "folder" / ".prefs.json.tmp-a1b2c3", "theirs");
            const fs::path at = data / kept;
            fs::remove_all(at);
            planted.make(at, outside, std::string(kept) == "configs");
            const std::map<std::string, std::string> before = Snapshot(outside);

            RunOptions options;
            options.timeoutSeconds = 60;
            const RunResult run = RunSpades(
                {"--headless", "--autoplay", "--seed", "5", "--data-dir", data.string(), "--frames",
                 kHandFrames, "--session-log", (root / "session.log").string()},
                options);
            EXPECT_FALSE(run.timedOut);
            EXPECT_EQ(run.exitCode, 0) << Tail(run.err);
            EXPECT_EQ(Changed(before, Snapshot(outside)), std::vector<std::string>{})
                << Tail(run.err);
            EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "missing")));
            EXPECT_GE(CompleteHands(ReadFile(root / "session.log").value_or("")), 1);
            EXPECT_EQ(RepeatedProblems(run.err), std::vector<std::string>{}) << Tail(run.err);
        }
    }
}

// The program as a player runs it, meeting file permissions: root (as CI runs) reads any file,
// so there it runs without the two capabilities that pass over permissions. Sets `skipped`
// when that cannot be done.
RunResult RunAsAPlayer(const std::vector<std::string>& args, bool& skipped) {
    skipped = false;
    RunOptions options;
    options.timeoutSeconds = 60;
    if (::geteuid() != 0) return RunSpades(args, options);
    if (!fs::exists("/usr/bin/setpriv")) {
        skipped = true;
        return {};
    }
    std::vector<std::string> wrapped = {"--bounding-set=-dac_override,-dac_read_search", "--",
                                        SPADES_BINARY};
    wrapped.insert(wrapped.end(), args.begin(), args.end());
    return RunProgram("/usr/bin/setpriv", wrapped, options);
}

std::vector<std::string> HandArgs(const fs::path& data, const fs::path& sessionLog) {
    return {"--headless",    "--autoplay",       "--seed",   "5",
            "--data-dir",    data.string(),      "--frames", kHandFrames,
            "--session-log", sessionLog.string()};
}

int Lines(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Not damaged, only out of reach: it is said, left exactly as it was, and the game plays on.
TEST(UnreadableInTheDataFolder, APreferencesFileThatMayNotBeReadIsLeftAsItIs) {
    TempFolder root;
    const fs::path data = root / "data";
    fs::copy(PlayedFolder(), data, fs::copy_options::recursive);
    const fs::path prefs = data / "prefs.json";
    const std::string before = ReadFile(prefs).value_or("");
    fs::permissions(prefs, fs::perms::none);
    bool skipped = false;
    const RunResult run = RunAsAPlayer(HandArgs(data, root / "session.log"), skipped);
    if (skipped) GTEST_SKIP() << "runs as root, and setpriv is not there to run it as a player";
    EXPECT_EQ(run.exitCode, 0) << Tail(run.err);
    EXPECT_EQ(fs::status(prefs).permissions(), fs::perms::none);
    fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(prefs), before);
    EXPECT_FALSE(fs::exists(data / "prefs.json.damaged-1"));
    EXPECT_EQ(Lines(run.err, prefs.string() + " cannot be read (permission denied)"), 1)
        << Tail(run.err);
    EXPECT_EQ(Lines(run.err, "is damaged"), 0) << Tail(run.err);
    EXPECT_GE(CompleteHands(ReadFile(root / "session.log").value_or("")), 1);
}

// With neither ".lock" nor the folder itself to lock, nothing proves this copy alone: it says so
// once, plays, and writes nothing in the folder.
TEST(UnlockableDataFolder, TheGamePlaysAndKeepsNothing) {
    TempFolder root;
    const fs::path data = root / "data";
    fs::copy(PlayedFolder(), data, fs::copy_options::recursive);
    fs::remove(data / ".lock");
    fs::create_directories(data / ".lock" / "inside");
    const std::map<std::string, std::string> before = Snapshot(data);
    // Its files can be reached by name, but the folder itself cannot be opened.
    fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
    bool skipped = false;
    const RunResult run = RunAsAPlayer(HandArgs(data, root / "session.log"), skipped);
    fs::permissions(data, fs::perms::owner_all);
    if (skipped) GTEST_SKIP() << "runs as root, and setpriv is not there to run it as a player";
    EXPECT_EQ(run.exitCode, 0) << Tail(run.err);
    EXPECT_EQ(Changed(before, Snapshot(data)), std::vector<std::string>{}) << Tail(run.err);
    EXPECT_EQ(Lines(run.err, "cannot be locked"), 1) << Tail(run.err);
    EXPECT_EQ(Lines(run.err, "another copy of the game may be using it"), 1) << Tail(run.err);
    EXPECT_GE(CompleteHands(ReadFile(root / "session.log").value_or("")), 1);
}

}  // namespace
}  // namespace tests
