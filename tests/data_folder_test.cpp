// The data folder under the system's limits: a file-size limit fails the saves rather than the
// game.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace tests
