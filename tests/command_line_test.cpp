// The program's own answers to its command line, and its refusal to open a window with no
// display.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/screen.h"
#include "tests/spades_process.h"

namespace tests {
namespace {

// Counts line feeds, not lines: "a\nb" gives 1, and a message without its final line feed gives 0.
// An expected count of 1 therefore also requires the line to be ended.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Each name is looked up as plain text anywhere in the help, and a missing one is reported by name
// without stopping the loop.
TEST(ProgramCommandLine, HelpListsTheOptionsAndVersionNamesTheProgram) {
    const RunResult help = RunSpades({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err;
    for (const char* option :
         {"--headless", "--data-dir", "--seed", "--autoplay", "--games", "--frames", "--screenshot",
          "--session-log", "--remote-config", "--verbose", "--window", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_NE(help.out.find("hand log to FILE line by line as the"), std::string::npos) << help.out;

    const RunResult version = RunSpades({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 when the output begins with "spades ", npos otherwise.
    EXPECT_EQ(version.out.rfind("spades ", 0), 0u) << version.out;
    EXPECT_EQ(Lines(version.out), 1);
}

// One refused command line. The args go after a valid beginning, so they alone give cause for the
// refusal.
struct BadArguments {
    std::vector<std::string> args;
    const char* named;  // what the one line must name
};

// Carries the parameter only; each test makes its own data folder, so no case sees what another
// left.
class BadCommandLine : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadCommandLine, PrintsOneLineNamingItAndExits2) {
    TempFolder data;
    std::vector<std::string> args = {"--headless", "--data-dir", data.path().string()};
    // The case has to come last: a lone "--seed" lacks its value only while nothing follows it.
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const RunResult run = RunSpades(args, {{}, 30, {}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    // The folder starts empty, so a save file here would mean that play began despite the exit
    // code.
    EXPECT_FALSE(std::filesystem::exists(data / "save.json")) << "the game ran anyway";
}

// One pixel lower than the smallest window the game is laid out for.
const std::string kTooLow = std::to_string(platform::Screen::kMinimumWidth) + "x" +
                            std::to_string(platform::Screen::kMinimumHeight - 1);

// The cases cover unknown options, a stray word, values that are malformed or out of range, an
// unwanted value ("--headless=yes") and missing values. An empty value ("--frames", "") is
// distinct from none at all ("--seed" alone). For a bad value the message must name the option,
// not the value: "--seed abc" looks for "--seed".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    ::testing::Values(BadArguments{{"--bogus"}, "--bogus"}, BadArguments{{"-x"}, "-x"},
                      BadArguments{{"stray"}, "stray"}, BadArguments{{"--seed", "abc"}, "--seed"},
                      BadArguments{{"--seed", "-1"}, "--seed"}, BadArguments{{"--seed"}, "--seed"},
                      BadArguments{{"--games", "0"}, "--games"},
                      BadArguments{{"--games", "3x"}, "--games"},
                      BadArguments{{"--frames", "-5"}, "--frames"},
                      BadArguments{{"--frames", ""}, "--frames"},
                      BadArguments{{"--window", "800"}, "--window"},
                      BadArguments{{"--window", "0x600"}, "--window"},
                      BadArguments{{"--window", kTooLow}, "--window"},
                      BadArguments{{"--headless=yes"}, "--headless"},
                      BadArguments{{"--session-log"}, "--session-log"}));

// The refusal has to come before the output is opened for writing, since opening could already
// empty the player's file. Known contents in both files make such a loss visible.
TEST(ProgramCommandLine, OutputsOverTheGamesFilesOrUnwritableAreRefusedAtStart) {
    TempFolder dir;
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    const std::string prefs = R"({"Coin":250})";
    ASSERT_TRUE(WriteFile(data / "prefs.json", prefs));
    ASSERT_TRUE(WriteFile(data / "save.json", "{}"));
    // Each pair is the option, which the error must name, and its path: two of the game's own
    // files, a file in a folder that does not exist, and a folder in place of a file.
    const std::vector<std::vector<std::string>> cases = {
        {"--session-log", (data / "prefs.json").string()},
        {"--screenshot", (data / "save.json").string()},
        {"--screenshot", (dir / "no-such-folder" / "shot.png").string()},
        {"--session-log", data.string()},
    };
    for (const auto& output : cases) {
        std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--frames",
                                         "5"};
        args.insert(args.end(), output.begin(), output.end());
        const RunResult run = RunSpades(args, {{}, 30, {}});
        EXPECT_EQ(run.exitCode, 2) << output[1];
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(output[0]), std::string::npos) << run.err;
        // A file that has disappeared fails here too, as a missing result never equals the text.
        EXPECT_EQ(ReadFile(data / "prefs.json"), prefs) << output[1];
        EXPECT_EQ(ReadFile(data / "save.json"), "{}") << output[1];
    }
}

// A regular file stands where the data folder should be, so nothing can be created beneath it.
TEST(ProgramCommandLine, AnUnusableDataFolderIsSaidOnceAndTheGamePlays) {
    TempFolder dir;
    ASSERT_TRUE(WriteFile(dir / "spades", "a file where the folder should be"));
    const RunResult run = RunSpades({"--headless", "--autoplay", "--seed", "3", "--data-dir",
                                     (dir / "spades").string(), "--frames", "3000"},
                                    {{}, 120, {}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::size_t said = 0;
    for (std::size_t at = run.err.find("cannot be used"); at != std::string::npos;
         at = run.err.find("cannot be used", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << run.err;
    EXPECT_NE(run.err.find((dir / "spades").string()), std::string::npos);
    // Later saves must stay quiet as well: neither the file layer nor the save manager may add its
    // own complaint to the one already given.
    EXPECT_EQ(run.err.find("Files: could not"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[SaveManager] The save file was not written"), std::string::npos);
}

TEST(ProgramCommandLine, WithoutADisplaySuggestsHeadless) {
    TempFolder data;
    RunOptions options;
    // SDL_VIDEODRIVER goes too, because it could select a driver that needs no display, and the
    // program would then start normally.
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    options.timeoutSeconds = 60;
    const RunResult run =
        RunSpades({"--data-dir", data.path().string(), "--frames", "10"}, options);
    // Exit code 1 sets a failure to start apart from a command line that is itself wrong, which
    // gives 2.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tests
