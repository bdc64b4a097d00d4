#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out, T minimum) {
    if (text.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum) return false;
    out = value;
    return true;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w, 1) || !ParseNumber(text.substr(x + 1), h, 1))
        return false;
    if (w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

std::string UsageText() {
    return "Usage: spades [options]\n"
           "Partnership Spades: you sit South with a computer partner against two computer seats.\n"
           "\n"
           "Options:\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --headless             run without a window, audio device or real clock\n"
           "  --data-dir DIR         keep the save file and settings in DIR\n"
           "  --seed N               seed every random draw with N\n"
           "  --autoplay             play the South seat and answer every dialog automatically\n"
           "  --print-taps           with --autoplay in a window: print each tap as \"tap X Y\"\n"
           "                         (window pixels) for an outside driver to click, instead\n"
           "                         of tapping\n"
           "  --explore N            with --autoplay: also tap N random widgets a person could\n"
           "                         tap, per hand (each is written to the session log)\n"
           "  --games N              quit once the N-th game has finished\n"
           "  --frames N             quit after N frames\n"
           "  --screenshot FILE      write the last frame to FILE as PNG at exit\n"
           "  --session-log FILE     write the session's hand log to FILE at exit\n"
           "  --remote-config FILE   read remote configuration values from FILE\n"
           "  --window WxH           open the window at W by H pixels (default 1280x720)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;

    using Flag = std::function<void()>;
    using Valued = std::function<bool(const std::string&)>;
    const std::map<std::string, Flag> flags = {
        {"--help", [&] { o.help = true; }},         {"-h", [&] { o.help = true; }},
        {"--version", [&] { o.version = true; }},   {"--headless", [&] { o.headless = true; }},
        {"--autoplay", [&] { o.autoplay = true; }}, {"--print-taps", [&] { o.printTaps = true; }},
    };
    const std::map<std::string, Valued> valued = {
        {"--data-dir", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t s = 0;
             return ParseNumber<std::uint64_t>(v, s, 0) && (o.seed = s, true);
         }},
        {"--games",
         [&](const std::string& v) {
             int n = 0;
             return ParseNumber(v, n, 1) && (o.games = n, true);
         }},
        {"--explore",
         [&](const std::string& v) {
             int n = 0;
             return ParseNumber(v, n, 1) && (o.explore = n, true);
         }},
        {"--frames",
         [&](const std::string& v) {
             long long n = 0;
             return ParseNumber(v, n, 0LL) && (o.frames = n, true);
         }},
        {"--screenshot",
         [&](const std::string& v) { return !v.empty() && (o.screenshot = v, true); }},
        {"--session-log",
         [&](const std::string& v) { return !v.empty() && (o.sessionLog = v, true); }},
        {"--remote-config",
         [&](const std::string& v) { return !v.empty() && (o.remoteConfig = v, true); }},
        {"--window",
         [&](const std::string& v) { return ParseWindowSize(v, o.windowWidth, o.windowHeight); }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (auto f = flags.find(arg); f != flags.end()) {
            if (inlineValue) {
                result.error = "spades: option " + arg + " takes no value";
                return result;
            }
            f->second();
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            result.error = "spades: unknown option '" + args[i] + "' (see --help)";
            return result;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            result.error = "spades: option " + arg + " needs a value (see --help)";
            return result;
        }
        if (!v->second(value)) {
            result.error = "spades: bad value '" + value + "' for option " + arg + " (see --help)";
            return result;
        }
    }
    if (o.printTaps && (!o.autoplay || o.headless)) {
        result.error = "spades: option --print-taps needs --autoplay and a window";
        return result;
    }
    if (o.explore && !o.autoplay) {
        result.error = "spades: option --explore needs --autoplay";
        return result;
    }
    return result;
}

}  // namespace app
