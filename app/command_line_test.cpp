/*
 * Feeds argument lists to ParseCommandLine and compares the options or the error text that come
 * back. Refused lines go through two tables, first by the option named and then by exact wording.
 * Window sizes are built from the limits in Screen, so the cases follow those limits if they
 * change.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input/screen.h"

namespace app {
namespace {

using platform::Screen;

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// The smallest window the game is laid out for, as --window takes it.
const std::string kSmallest = Size(Screen::kMinimumWidth, Screen::kMinimumHeight);

TEST(CommandLine, ReadsEveryOption) {
    // Values come in both spellings, joined as in --games=3 and separate as in --seed 42. The
    // window is exactly the smallest size, so the limit itself must be accepted. --explore passes
    // here because --autoplay is on the same line.
    auto r = ParseCommandLine({"--headless", "--autoplay", "--data-dir", "/tmp/x", "--seed", "42",
                               "--games=3", "--frames", "100", "--screenshot", "a.png",
                               "--session-log", "l.txt", "--remote-config", "rc.json", "--window",
                               kSmallest, "--explore", "5"});
    ASSERT_TRUE(r.ok()) << r.error;
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    // Comparing an optional with a plain value is false when the optional is empty, so a dropped
    // option fails here instead of throwing.
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.games, 3);
    EXPECT_EQ(o.frames, 100);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.sessionLog, "l.txt");
    EXPECT_EQ(o.remoteConfig, "rc.json");
    EXPECT_EQ(o.windowWidth, Screen::kMinimumWidth);
    EXPECT_EQ(o.windowHeight, Screen::kMinimumHeight);
    EXPECT_EQ(o.explore, 5);
    EXPECT_FALSE(o.verbose);
    EXPECT_TRUE(ParseCommandLine({"--verbose"}).options.verbose);
}

TEST(CommandLine, RejectsBadInputWithOneLineNamingIt) {
    // Each row pairs a command line with text its error must contain. Trailing characters count as
    // bad (12x must not be read as 12), and so does a window one pixel short in either direction.
    // --print-taps is refused both without --autoplay and with --headless.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--games", "0"}, "--games"},
        {{"--seed", "12x"}, "--seed"},
        {{"--window", "800"}, "--window"},
        {{"--window", "0x600"}, "--window"},
        {{"--window", Size(Screen::kMinimumWidth - 1, Screen::kMinimumHeight)}, "--window"},
        {{"--window", Size(Screen::kMinimumWidth, Screen::kMinimumHeight - 1)}, "--window"},
        {{"--headless=yes"}, "--headless"},
        {{"stray"}, "stray"},
        {{"--print-taps"}, "--print-taps"},
        {{"--explore", "3"}, "--explore"},
        {{"--autoplay", "--explore", "0"}, "--explore"},
        {{"--autoplay", "--headless", "--print-taps"}, "--print-taps"},
    };
    for (const auto& [args, named] : cases) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.ok()) << args[0];
        EXPECT_NE(r.error.find(named), std::string::npos) << r.error;
        // main prints the error and adds the line end itself, so the text must hold none.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(CommandLine, GivesTheExactLineForTheFirstBadArgument) {
    // Checks between options wait until the whole line has been read: in the last row --explore
    // lacks --autoplay, yet the later bad value of --frames is reported. An empty value, as in
    // --frames=, is a bad value and not a missing one.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus=3"}, "spades: unknown option '--bogus=3' (see --help)"},
        {{"--"}, "spades: unknown option '--' (see --help)"},
        {{"-hx"}, "spades: unknown option '-hx' (see --help)"},
        {{"--headless=true"}, "spades: option --headless takes no value"},
        {{"--help=1"}, "spades: option --help takes no value"},
        {{"--games"}, "spades: option --games needs a value (see --help)"},
        {{"--frames="}, "spades: bad value '' for option --frames (see --help)"},
        {{"--seed", "-1"}, "spades: bad value '-1' for option --seed (see --help)"},
        {{"--print-taps", "--window", kSmallest},
         "spades: option --print-taps needs --autoplay and a window"},
        // A window below the smallest the game is laid out for says which that is.
        {{"--window", Size(Screen::kMinimumWidth, Screen::kMinimumHeight - 1)},
         "spades: bad value '" + Size(Screen::kMinimumWidth, Screen::kMinimumHeight - 1) +
             "' for option --window: the smallest window is " + kSmallest + " (see --help)"},
        // The first bad argument on the line is the one named, whatever kind it is.
        {{"--bogus", "--frames", "ten"}, "spades: unknown option '--bogus' (see --help)"},
        {{"--frames", "ten", "--bogus"},
         "spades: bad value 'ten' for option --frames (see --help)"},
        {{"stray", "--headless=yes"}, "spades: unknown option 'stray' (see --help)"},
        {{"--games", "0", "--"}, "spades: bad value '0' for option --games (see --help)"},
        {{"--frames", "1", "--print-taps", "--headless=1"},
         "spades: option --headless takes no value"},
        {{"--bogus", "--explore", "3"}, "spades: unknown option '--bogus' (see --help)"},
        {{"--explore", "3", "--frames", "ten"},
         "spades: bad value 'ten' for option --frames (see --help)"},
    };
    for (const auto& [args, line] : cases)
        EXPECT_EQ(ParseCommandLine(args).error, line) << args[0];
}

TEST(CommandLine, TakesTheNextArgumentAsTheValueAndTheLastRepeatWins) {
    // An option that takes a value consumes the next argument whatever it looks like, so
    // --headless here becomes the folder name and leaves the flag off. --seed is given as 1 and
    // then 2, and 2 stays.
    auto r = ParseCommandLine(
        {"--data-dir", "--headless", "--seed", "1", "--seed=2", "--screenshot", "-x"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.dataDir, "--headless");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.seed, 2u);
    EXPECT_EQ(r.options.screenshot, "-x");
}

// The log goes to its file as the game plays, so a run that is killed still leaves it.
TEST(CommandLine, HelpSaysTheSessionLogIsWrittenAsTheGamePlays) {
    // Matches the column spacing and line breaks too, so rewrapping this help entry means changing
    // the test.
    EXPECT_NE(UsageText().find("  --session-log FILE     write the session's hand log to FILE line "
                               "by line as the\n"
                               "                         game plays (the file starts empty)\n"),
              std::string::npos)
        << UsageText();
}

TEST(CommandLine, DefaultsToAWindowedGame) {
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.windowWidth, 1280);
    EXPECT_EQ(r.options.windowHeight, 720);
    // With no --frames the optional stays empty, which differs from holding any number.
    EXPECT_FALSE(r.options.frames.has_value());
}

}  // namespace
}  // namespace app
