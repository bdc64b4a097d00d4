// The window build under a real X server: an Xvfb of our own on a free display. The game
// autoplayed in its window for a few seconds, then the last frame checked; a scripted player
// who plays the tutorial hand and a whole game with real mouse clicks (xdotool) sent to the
// window; and the quit signals a desktop sends, in a window and headless. The window parts are
// skipped where Xvfb (or xdotool) is not installed.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/bitmap.h"
#include "tests/saved_game.h"
#include "tests/session_log.h"
#include "tests/spades_process.h"

extern char** environ;

namespace tests {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const fs::path candidate = fs::path(dir) / name;
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

bool DisplayTaken(int n) {
    std::error_code ignored;
    return fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ignored) ||
           fs::exists("/tmp/.X" + std::to_string(n) + "-lock", ignored);
}

// An X server of the test's own, stopped with the object.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& xvfb) {
        // Start past the numbers people use, spread by process so parallel runs differ.
        const int start = 90 + static_cast<int>(::getpid() % 200);
        for (int i = 0; i < 200 && pid_ <= 0; ++i) {
            const int n = 90 + (start - 90 + i) % 400;
            if (DisplayTaken(n)) continue;
            const std::string name = ":" + std::to_string(n);
            std::vector<std::string> args = {xvfb.string(), name,        "-screen", "0",
                                             "1280x800x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            pid_t pid = 0;
            if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return;
            // Ready once its socket is there; gone at once when the number was taken after all.
            for (int wait = 0; wait < 100; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    pid = 0;
                    break;
                }
                std::error_code ignored;
                if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n), ignored)) {
                    pid_ = pid;
                    name_ = name;
                    break;
                }
            }
            if (pid_ <= 0 && pid > 0) Stop(pid);
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) Stop(pid_);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return pid_ > 0; }
    const std::string& name() const { return name_; }

private:
    static void Stop(pid_t pid) {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    pid_t pid_ = 0;
    std::string name_;
};

// Sets an environment variable for the test's children, restoring it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Runs a tool (no shell) and returns what it printed, or nothing when it failed.
std::optional<std::string> RunTool(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[256];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

TEST(WindowBuild, PlaysInAWindowUnderXvfb) {
    const std::optional<fs::path> xvfb = FindOnPath("Xvfb");
    if (!xvfb) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display(*xvfb);
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";

    TempFolder folder;
    const fs::path png = folder / "window.png";
    ScopedEnv displayEnv("DISPLAY", display.name());
    RunOptions options;
    // The real video driver of the X server; no sound card is needed.
    options.unsetEnv = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    options.timeoutSeconds = 120;
    const RunResult run =
        RunSpades({"--autoplay", "--seed", "3", "--data-dir", (folder / "data").string(),
                   "--frames", "540", "--screenshot", png.string()},
                  options);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const platform::Bitmap frame = platform::Bitmap::Load(png);
    ASSERT_TRUE(frame) << "no screenshot at " << png;
    EXPECT_EQ(frame.Width(), 1280);
    EXPECT_EQ(frame.Height(), 720);
    // The felt shows around whatever is on the table: the window runs in real time, so the frame
    // caught may hold a dialog (its shade darkens the felt), a tip bubble or a trick. South's cards
    // lie face up at the bottom (those it cannot play are dimmed).
    int felt = 0, paper = 0, feltCount = 0, paperCount = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const platform::Rgba p = frame.PixelAt(x, y);
            ++feltCount;
            if (p.g > 12 && p.g > p.r * 3 / 2 && p.g > p.b + 8) ++felt;
        }
    }
    for (int y = 560; y < 630; ++y) {
        for (int x = 340; x < 940; ++x) {
            const platform::Rgba p = frame.PixelAt(x, y);
            ++paperCount;
            if (p.r > 45 && std::abs(p.r - p.g) < 14 && std::abs(p.g - p.b) < 14) ++paper;
        }
    }
    EXPECT_GT(felt, feltCount / 3);
    EXPECT_GT(paper, paperCount * 2 / 5);
}

TEST(WindowBuild, AScriptedPlayerPlaysTheTutorialAndAGameWithTheMouse) {
    const std::optional<fs::path> xvfb = FindOnPath("Xvfb");
    const std::optional<fs::path> xdotool = FindOnPath("xdotool");
    if (!xvfb || !xdotool) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    VirtualDisplay display(*xvfb);
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";

    TempFolder folder;
    const fs::path data = folder / "data";
    const fs::path log = folder / "session.log";
    const fs::path remote = folder / "remote_config.json";
    // A short match keeps the real-time game to a few minutes.
    ASSERT_TRUE(WriteFile(remote, R"({"match_score": 250})"));
    ScopedEnv displayEnv("DISPLAY", display.name());
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");

    // The game says where it would tap; the player moves the X pointer there and clicks.
    std::string window;
    int taps = 0;
    int clicks = 0;
    std::string failures;
    RunOptions options;
    options.unsetEnv = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
    options.timeoutSeconds = 1500;
    options.onOutputLine = [&](const std::string& line) {
        std::istringstream words(line);
        std::string word;
        long x = 0;
        long y = 0;
        if (!(words >> word >> x >> y) || word != "tap") return;
        ++taps;
        if (window.empty()) {
            const auto found =
                RunTool({xdotool->string(), "search", "--sync", "--name", "^Spades$"});
            if (found) window = found->substr(0, found->find('\n'));
        }
        if (window.empty()) {
            failures += "no window found\n";
            return;
        }
        if (RunTool({xdotool->string(), "mousemove", "--window", window, std::to_string(x),
                     std::to_string(y), "click", "1"}))
            ++clicks;
        else
            failures += "click at " + std::to_string(x) + "," + std::to_string(y) + " failed\n";
    };
    const RunResult run = RunSpades(
        {"--autoplay", "--print-taps", "--seed", "5", "--data-dir", data.string(), "--games", "2",
         "--remote-config", remote.string(), "--session-log", log.string()},
        options);
    ASSERT_FALSE(run.timedOut) << "after " << taps << " taps";
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(failures.empty()) << failures;
    EXPECT_EQ(clicks, taps);
    // At least a tap for each of South's cards in the tutorial and a normal hand.
    EXPECT_GE(clicks, 26);

    // Every hand followed the rules: the tutorial first, then the game to its end.
    const auto text = ReadFile(log);
    ASSERT_TRUE(text.has_value()) << "no session log";
    const SessionLog hands = ParseSessionLog(*text);
    EXPECT_TRUE(hands.errors.empty());
    ASSERT_GE(hands.hands.size(), 2u);
    for (std::size_t h = 0; h < hands.hands.size(); ++h) {
        HandCheckOptions check;
        check.tutorial = h == 0;
        if (h == 0) check.firstLeader = 1;
        const auto errors = CheckHand(hands.hands[h], check);
        EXPECT_TRUE(errors.empty()) << "hand " << h + 1 << ": " << errors.front();
    }
    const nlohmann::json game = StoredGame(data);
    ASSERT_TRUE(game.is_object()) << "no stored game";
    EXPECT_EQ(game["CurrentState"], 6) << "the finished game's result shows";
    EXPECT_EQ(game["IsTutorial"], false);
    const nlohmann::json& us = game["TeamsRoundsStatsHistory"]["Us"];
    const nlohmann::json& them = game["TeamsRoundsStatsHistory"]["Them"];
    ASSERT_FALSE(us.empty());
    const int usTotal = us.back()["TotalScore"];
    const int themTotal = them.back()["TotalScore"];
    EXPECT_TRUE(std::max(usTotal, themTotal) >= 250 || std::min(usTotal, themTotal) <= -200)
        << usTotal << " : " << themTotal;
}

// Completed tricks of the last hand the session log shows so far.
int CompletedTricks(const fs::path& log) {
    const SessionLog parsed = ParseSessionLog(ReadFile(log).value_or(""));
    if (parsed.hands.empty()) return 0;
    int completed = 0;
    for (const LoggedTrick& trick : parsed.hands.back().tricks)
        completed += trick.winner ? 1 : 0;
    return completed;
}

// A desktop's logout (SIGTERM), Ctrl-C (SIGINT) and a closed terminal (SIGHUP) in the middle of
// a hand, in a window and headless: the game quits as a closed window does, with the hand in
// progress saved, and the next start goes on with that hand where it stopped.
TEST(QuitSignals, EachQuitSignalMidHandSavesTheHandAndTheNextStartGoesOnWithIt) {
    TempFolder base;
    // The tutorial played: the hand signalled is one of a normal game.
    ASSERT_EQ(RunHeadless(11, base / "data", base / "tutorial.log", {"--games", "1"}).exitCode, 0);
    const std::optional<fs::path> xvfb = FindOnPath("Xvfb");
    std::optional<VirtualDisplay> display;
    if (xvfb) display.emplace(*xvfb);
    struct Case {
        bool window;
        int signal;
    };
    std::vector<Case> cases;
    for (const bool window : {false, true})
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            cases.push_back({window, signal});
    for (const Case& c : cases) {
        const std::string what =
            std::string(c.window ? "in a window, " : "headless, ") + ::strsignal(c.signal);
        SCOPED_TRACE(what);
        if (c.window && !(display && display->ready())) {
            std::printf("skipped %s: no Xvfb\n", what.c_str());
            continue;
        }
        TempFolder folder;
        const fs::path data = folder / "data";
        fs::copy(base / "data", data, fs::copy_options::recursive);
        const fs::path log = folder / "first.log";
        RunOptions options;
        options.timeoutSeconds = 300;
        options.signal = c.signal;
        // Two tricks into the hand, so it is well under way and far from its end.
        options.signalWhen = [&log] { return CompletedTricks(log) >= 2; };
        std::vector<std::string> args = {"--autoplay", "--seed",        "12",
                                         "--data-dir", data.string(),   "--games",
                                         "1",          "--session-log", log.string()};
        if (!c.window) args.insert(args.begin(), "--headless");
        std::optional<ScopedEnv> displayEnv, audio;
        if (c.window) {
            displayEnv.emplace("DISPLAY", display->name());
            audio.emplace("SDL_AUDIODRIVER", "dummy");
            options.unsetEnv = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
        }
        const RunResult run = RunSpades(args, options);
        ASSERT_FALSE(run.timedOut);
        EXPECT_EQ(run.signal, 0) << "ended by the signal rather than quitting";
        EXPECT_EQ(run.exitCode, 128 + c.signal) << run.err;

        // Saved where it stopped: the hand in progress, with the tricks the log shows done.
        const nlohmann::json game = StoredGame(data);
        ASSERT_TRUE(game.is_object() && game["RoundData"].is_object()) << "no hand was saved";
        const int done = CompletedTricks(log);
        EXPECT_EQ(game["IsTutorial"], false);
        EXPECT_EQ(game["RoundData"]["isBidSetALready"], true);
        EXPECT_EQ(13 - game["RoundData"]["TricksLeft"].get<int>(), done);

        // The next start plays that hand on from its next trick.
        const RunResult resumed =
            RunHeadless(13, data, folder / "second.log", {"--frames", "3000"});
        ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
        const SessionLog after = ParseSessionLog(ReadFile(folder / "second.log").value_or(""));
        ASSERT_FALSE(after.hands.empty());
        ASSERT_FALSE(after.hands.front().tricks.empty());
        EXPECT_EQ(after.hands.front().tricks.front().number, done + 1);
    }
}

}  // namespace
}  // namespace tests
