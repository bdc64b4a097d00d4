// The installed game: `cmake --install` puts the program, its assets, a desktop entry and an icon
// under a prefix, and the installed program plays from the assets installed beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/saved_game.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

TEST(Install, InstalledProgramPlaysFromItsOwnAssetsAndItsDesktopEntryIsValid) {
    TempFolder prefix;
    TempFolder data;
    const RunResult install = RunProgram(
        SPADES_CMAKE, {"--install", SPADES_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
    const fs::path desktop = prefix / "share/applications/spades.desktop";
    for (const fs::path& file :
         {prefix / "bin/spades", desktop, prefix / "share/icons/hicolor/scalable/apps/spades.svg",
          prefix / "share/spades/assets/timings.json"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;

    // A value only the installed copy holds: the built-in lookup caches what it read.
    const fs::path matchScore = prefix / "share/spades/assets/configs/configs/match_score";
    ASSERT_NE(ReadFile(matchScore), "250");
    ASSERT_TRUE(WriteFile(matchScore, "250"));

    const RunResult game = RunProgram(
        (prefix / "bin/spades").string(),
        {"--headless", "--autoplay", "--games", "1", "--data-dir", data.path().string()});
    ASSERT_EQ(game.exitCode, 0) << game.err;
    const nlohmann::json stored = StoredGame(data.path());
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["TeamsRoundsStatsHistory"]["Us"].size(), 1u);
    EXPECT_EQ(ReadFile(data / "configs/match_score.json"), "250");

    const RunResult validate = RunProgram("desktop-file-validate", {desktop.string()});
    EXPECT_EQ(validate.exitCode, 0) << validate.out << validate.err;
    EXPECT_TRUE(validate.out.empty() && validate.err.empty()) << validate.out << validate.err;
}

}  // namespace
}  // namespace tests
