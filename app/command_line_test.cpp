#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    auto r = ParseCommandLine({"--headless", "--autoplay", "--data-dir", "/tmp/x", "--seed", "42",
                               "--games=3", "--frames", "100", "--screenshot", "a.png",
                               "--session-log", "l.txt", "--remote-config", "rc.json", "--window",
                               "800x600", "--explore", "5"});
    ASSERT_TRUE(r.ok()) << r.error;
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.games, 3);
    EXPECT_EQ(o.frames, 100);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.sessionLog, "l.txt");
    EXPECT_EQ(o.remoteConfig, "rc.json");
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.explore, 5);
}

TEST(CommandLine, RejectsBadInputWithOneLineNamingIt) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--games", "0"}, "--games"},
        {{"--seed", "12x"}, "--seed"},
        {{"--window", "800"}, "--window"},
        {{"--window", "0x600"}, "--window"},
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
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(CommandLine, DefaultsToAWindowedGame) {
    auto r = ParseCommandLine({});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.windowWidth, 1280);
    EXPECT_EQ(r.options.windowHeight, 720);
    EXPECT_FALSE(r.options.frames.has_value());
}

}  // namespace
}  // namespace app
