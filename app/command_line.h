#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the player or a test asked for on the command line.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;
    // With autoplay: answer the blind-nil question with Blind Nil instead of See Cards.
    bool autoplayBlindNil = false;
    bool printTaps = false;
    // Info lines on the terminal too, not only warnings and errors.
    bool verbose = false;
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<int> games;
    std::optional<int> explore;  // explorer taps per hand, with --autoplay
    std::optional<long long> frames;
    std::optional<std::string> screenshot;
    std::optional<std::string> sessionLog;
    std::optional<std::string> remoteConfig;
    int windowWidth = 1280;
    int windowHeight = 720;
};

struct ParseResult {
    Options options;
    std::string error;  // one line naming the bad option; empty when parsing succeeded
    bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace app
