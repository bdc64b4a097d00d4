#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

#include "platform/input/screen.h"

namespace app {

namespace {

// Help column where the descriptions start.
constexpr std::size_t kHelpColumn = 25;

// One line of the options table: a flag sets its field, a valued option reads its text.
struct OptionSpec {
    const char* names;            // CLI11 form: "--help,-h"
    const char* value = nullptr;  // what the help shows after the name; null for a flag
    std::string help;             // lines after the first are continuations
    bool Options::*flag = nullptr;
    // False when the text is not a value this option takes.
    std::function<bool(const std::string&, Options&)> read = nullptr;
};

// Accepts the text only if all of it is a number of at least minimum. from_chars stops at the
// first character it cannot use, so "12x" fails the end check; it skips no spaces, takes no plus
// sign and reports overflow through ec. On failure out keeps its old value.
template <typename T>
bool ParseNumber(const std::string& text, T& out, T minimum) {
    if (text.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum) return false;
    out = value;
    return true;
}

template <typename T>
bool ReadNumber(const std::string& text, std::optional<T>& field, T minimum) {
    T value{};
    if (!ParseNumber(text, value, minimum)) return false;
    field = value;
    return true;
}

bool ReadPath(const std::string& text, std::optional<std::string>& field) {
    if (text.empty()) return false;
    field = text;
    return true;
}

std::string MinimumWindow() {
    return std::to_string(platform::Screen::kMinimumWidth) + "x" +
           std::to_string(platform::Screen::kMinimumHeight);
}

// A value an option refused, thrown from its callback so that parsing stops at it.
struct BadValue {
    std::string option;
    std::string value;
    std::string why = {};  // said after the value when the reason is not plain
};

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w, 1) || !ParseNumber(text.substr(x + 1), h, 1))
        return false;
    if (w > 16384 || h > 16384) return false;
    // The game is laid out for no smaller window: below it a dialog can lie out of reach.
    if (w < platform::Screen::kMinimumWidth || h < platform::Screen::kMinimumHeight)
        throw BadValue{"--window", text, "the smallest window is " + MinimumWindow()};
    width = w;
    height = h;
    return true;
}

// The options in the order the help lists them; a new option is one more entry here.
const std::vector<OptionSpec>& OptionTable() {
    static const std::vector<OptionSpec> table = {
        {.names = "--help,-h", .help = "show this help and exit", .flag = &Options::help},
        {.names = "--version", .help = "show the version and exit", .flag = &Options::version},
        {.names = "--headless",
         .help = "run without a window, audio device or real clock",
         .flag = &Options::headless},
        {.names = "--data-dir",
         .value = "DIR",
         .help = "keep the save file and settings in DIR",
         .read = [](const std::string& v, Options& o) { return ReadPath(v, o.dataDir); }},
        {.names = "--seed",
         .value = "N",
         .help = "seed every random draw with N",
         .read = [](const std::string& v,
                    Options& o) { return ReadNumber<std::uint64_t>(v, o.seed, 0); }},
        {.names = "--autoplay",
         .help = "play the South seat and answer every dialog automatically",
         .flag = &Options::autoplay},
        {.names = "--autoplay-blind-nil",
         .help = "with --autoplay: bid blind nil whenever it is offered",
         .flag = &Options::autoplayBlindNil},
        {.names = "--print-taps",
         .help = "with --autoplay in a window: print each tap as \"tap X Y\"\n"
                 "(window pixels) for an outside driver to click, instead\n"
                 "of tapping",
         .flag = &Options::printTaps},
        {.names = "--explore",
         .value = "N",
         .help = "with --autoplay: also tap N random widgets a person could\n"
                 "tap, per hand (each is written to the session log)",
         .read = [](const std::string& v, Options& o) { return ReadNumber(v, o.explore, 1); }},
        {.names = "--games",
         .value = "N",
         .help = "quit once the N-th game has finished",
         .read = [](const std::string& v, Options& o) { return ReadNumber(v, o.games, 1); }},
        {.names = "--frames",
         .value = "N",
         .help = "quit after N frames",
         .read = [](const std::string& v, Options& o) { return ReadNumber(v, o.frames, 0LL); }},
        {.names = "--screenshot",
         .value = "FILE",
         .help = "write the last frame to FILE as PNG at exit",
         .read = [](const std::string& v, Options& o) { return ReadPath(v, o.screenshot); }},
        {.names = "--session-log",
         .value = "FILE",
         .help = "write the session's hand log to FILE line by line as the\n"
                 "game plays (the file starts empty)",
         .read = [](const std::string& v, Options& o) { return ReadPath(v, o.sessionLog); }},
        {.names = "--remote-config",
         .value = "FILE",
         .help = "read remote configuration values from FILE",
         .read = [](const std::string& v, Options& o) { return ReadPath(v, o.remoteConfig); }},
        {.names = "--verbose",
         .help = "also show info lines on the terminal (by default it shows\n"
                 "warnings and errors only)",
         .flag = &Options::verbose},
        {.names = "--window",
         .value = "WxH",
         .help = "open the window at W by H pixels (default 1280x720, at\nleast " +
                 MinimumWindow() + ")",
         .read = [](const std::string& v,
                    Options& o) { return ParseWindowSize(v, o.windowWidth, o.windowHeight); }},
    };
    return table;
}

void AppendHelp(std::string& out, std::string left, const std::string& help) {
    left = "  " + left;
    left.resize(std::max(kHelpColumn, left.size() + 1), ' ');
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = help.find('\n', begin);
        out += left + help.substr(begin, end - begin) + "\n";
        if (end == std::string::npos) break;
        begin = end + 1;
        left.assign(kHelpColumn, ' ');
    }
}

std::string UnknownOption(const std::string& arg) {
    return "spades: unknown option '" + arg + "' (see --help)";
}

const OptionSpec* Find(const std::string& arg) {
    for (const OptionSpec& option : OptionTable()) {
        const std::string names = option.names;
        for (std::size_t begin = 0; begin <= names.size();) {
            const std::size_t end = std::min(names.find(',', begin), names.size());
            if (names.compare(begin, end - begin, arg) == 0) return &option;
            begin = end + 1;
        }
    }
    return nullptr;
}

// The game's answer to an argument CLI11 would read otherwise: a bare "--" (to CLI11 the end of
// the options), grouped short options ("-hx"), a flag given a value ("--headless=yes"; CLI11
// takes "=true" for the flag itself) and an empty value after "=" ("--frames="; CLI11 takes the
// next argument instead).
std::optional<std::string> ReadOtherwiseByCli11(const std::string& arg) {
    if (arg == "--" || (arg.size() > 2 && arg[0] == '-' && arg[1] != '-'))
        return UnknownOption(arg);
    const std::size_t eq = arg.find('=');
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) return std::nullopt;
    const std::string name = arg.substr(0, eq);
    const OptionSpec* option = Find(name);
    if (option == nullptr) return std::nullopt;
    if (option->value == nullptr) return "spades: option " + name + " takes no value";
    if (eq + 1 == arg.size()) return "spades: bad value '' for option " + name + " (see --help)";
    return std::nullopt;
}

// The arguments through CLI11; the first bad one gives the error.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    CLI::App cli;
    cli.set_help_flag();  // --help is ours, with its own text
    for (const OptionSpec& option : OptionTable()) {
        CLI::Option* added = nullptr;
        if (option.value == nullptr) {
            bool Options::*field = option.flag;
            added = cli.add_flag_callback(option.names, [&o, field] { o.*field = true; });
        } else {
            const std::string name = option.names;
            const auto& read = option.read;
            // Read where it stands, so the first bad argument on the line is the one named.
            added =
                cli.add_option_function<std::string>(name,
                                                     [&o, name, &read](const std::string& value) {
                                                         if (!read(value, o))
                                                             throw BadValue{name, value};
                                                     })
                    ->trigger_on_parse();
        }
        added->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }

    // An unknown argument before the failing one is what the player sees first.
    const auto firstError = [&](std::string error) {
        const std::vector<std::string> unknown = cli.remaining();
        return unknown.empty() ? error : UnknownOption(unknown.front());
    };
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        cli.parse(reversed);
    } catch (const BadValue& bad) {
        result.error = firstError("spades: bad value '" + bad.value + "' for option " + bad.option +
                                  (bad.why.empty() ? "" : ": " + bad.why) + " (see --help)");
    } catch (const CLI::ExtrasError&) {
        result.error = UnknownOption(cli.remaining().front());
    } catch (const CLI::ArgumentMismatch&) {
        // Only an option that ends the line can miss its value.
        result.error = firstError("spades: option " + args.back() + " needs a value (see --help)");
    } catch (const CLI::ParseError& e) {
        result.error = firstError(std::string("spades: ") + e.what() + " (see --help)");
    }
    return result;
}

}  // namespace

std::string UsageText() {
    std::string text =
        "Usage: spades [options]\n"
        "Partnership Spades: you sit South with a computer partner against two computer seats.\n"
        "\n"
        "Options:\n";
    for (const OptionSpec& option : OptionTable()) {
        const std::string names = option.names;
        std::string left = names.substr(0, names.find(','));
        if (option.value != nullptr) left += std::string(" ") + option.value;
        AppendHelp(text, left, option.help);
    }
    return text;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (std::optional<std::string> error = ReadOtherwiseByCli11(args[i])) {
            ParseResult before = ParseOptions({args.begin(), args.begin() + i});
            if (before.ok()) before.error = *error;
            return before;
        }
        // An option's value is the next argument, whatever it looks like.
        const OptionSpec* option = Find(args[i]);
        if (option != nullptr && option->value != nullptr) ++i;
    }
    ParseResult result = ParseOptions(args);
    const Options& o = result.options;
    if (result.ok() && o.printTaps && (!o.autoplay || o.headless))
        result.error = "spades: option --print-taps needs --autoplay and a window";
    if (result.ok() && o.explore && !o.autoplay)
        result.error = "spades: option --explore needs --autoplay";
    return result;
}

}  // namespace app
