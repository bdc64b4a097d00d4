// The data folder under the system's limits and shared by mistake: a file-size limit fails the
// saves rather than the game, and a second copy of the game on a folder in use is refused.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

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

}  // namespace
}  // namespace tests
