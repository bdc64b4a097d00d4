// Golden games: three seeded whole headless games whose session log, save.json and statistics
// record must come out byte for byte as recorded in tests/golden/. Any change to how the seats
// bid and play, how hands are scored or how the records are kept shows here. A change meant to
// alter them re-records the files with SPADES_RECORD_GOLDEN=1 (and the diff goes in the commit).
//
// The headless clock is virtual and the calendar starts at a fixed second (SPADES_CLOCK_ORIGIN)
// in UTC, so the dates and the day counters of the statistics replay too; nothing is masked.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/spades_process.h"

namespace tests {
namespace {

const std::filesystem::path kGoldenDir = SPADES_GOLDEN_DIR;

// 2026-03-14 09:26:53 UTC: a fixed day for the calendar of every run.
constexpr const char* kClockOrigin = "SPADES_CLOCK_ORIGIN=1773480413";

struct GoldenGame {
    const char* name;
    unsigned long long seed;
    // Passes a remote configuration (tests/golden/NAME/remote_config.json) that turns every
    // offer on.
    bool remoteConfig = false;
    // Plays the tutorial first, switches the blind-nil option on and autoplays blind nil.
    bool blindNil = false;
};

RunResult RunGolden(unsigned long long seed, const std::filesystem::path& data,
                    const std::filesystem::path& log, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless",         "--autoplay", "--seed",
                                     std::to_string(seed), "--data-dir", data.string(),
                                     "--session-log",      log.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    RunOptions options;
    options.setEnv = {kClockOrigin, "TZ=UTC"};
    return RunSpades(args, options);
}

// Where `actual` first parts from `expected` (line and column), with a stretch of each around
// it: save.json is one long line.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const std::size_t lineStart = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;
    const auto line = std::count(expected.begin(), expected.begin() + at, '\n') + 1;
    const std::size_t from = std::max(lineStart, at < 40 ? 0 : at - 40);
    const auto stretch = [&](const std::string& text) {
        std::string part = text.substr(std::min(from, text.size()), 100);
        part = part.substr(0, part.find('\n'));
        return part.empty() ? std::string("(end)") : part;
    };
    std::ostringstream out;
    out << "line " << line << ", column " << at - lineStart + 1
        << "\n  recorded: " << stretch(expected) << "\n  now:      " << stretch(actual);
    return out.str();
}

void PrintTo(const GoldenGame& game, std::ostream* out) {
    *out << game.name;
}

class GoldenGames : public ::testing::TestWithParam<GoldenGame> {};

TEST_P(GoldenGames, ComeOutByteForByteAsRecorded) {
    const GoldenGame& game = GetParam();
    const std::filesystem::path golden = kGoldenDir / game.name;
    TempFolder dir;
    const auto data = dir / "data";
    const auto log = dir / "session.log";

    std::vector<std::string> extra = {"--games", "2"};
    if (game.remoteConfig) {
        extra.push_back("--remote-config");
        extra.push_back((golden / "remote_config.json").string());
    }
    if (game.blindNil) {
        const RunResult tutorial =
            RunGolden(game.seed, data, dir / "tutorial.log", {"--games", "1"});
        ASSERT_EQ(tutorial.exitCode, 0) << tutorial.err;
        nlohmann::json save =
            nlohmann::json::parse(ReadFile(data / "save.json").value_or(""), nullptr, false);
        ASSERT_TRUE(save.is_object());
        save["data"]["app_settings"]["GameSettings"]["blindNil"] = true;
        ASSERT_TRUE(WriteFile(data / "save.json", save.dump()));
        extra = {"--games", "1", "--autoplay-blind-nil"};
    }
    const RunResult run = RunGolden(game.seed, data, log, extra);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto prefs =
        nlohmann::json::parse(ReadFile(data / "prefs.json").value_or(""), nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    ASSERT_TRUE(prefs.contains("P.PlayerLogHistory"));
    const struct {
        const char* file;
        std::string text;
    } outputs[] = {
        {"session.log", ReadFile(log).value_or("")},
        {"save.json", ReadFile(data / "save.json").value_or("")},
        {"statistics.json", prefs["P.PlayerLogHistory"].get<std::string>()},
    };

    const bool record = std::getenv("SPADES_RECORD_GOLDEN") != nullptr;
    for (const auto& [file, text] : outputs) {
        ASSERT_FALSE(text.empty()) << file;
        if (record) {
            std::filesystem::create_directories(golden);
            ASSERT_TRUE(WriteFile(golden / file, text)) << golden / file;
            continue;
        }
        const auto recorded = ReadFile(golden / file);
        ASSERT_TRUE(recorded.has_value())
            << golden / file << " is missing; record it with SPADES_RECORD_GOLDEN=1";
        EXPECT_TRUE(*recorded == text)
            << game.name << "/" << file << " differs from the recording at "
            << FirstDifference(*recorded, text)
            << "\n(a change meant to alter the games re-records with SPADES_RECORD_GOLDEN=1)";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, GoldenGames,
                         ::testing::Values(GoldenGame{"plain", 7},
                                           GoldenGame{"every_offer", 11, true},
                                           GoldenGame{"blind_nil", 3, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tests
