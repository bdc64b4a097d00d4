/*
 * Parses the arguments, answers --help or --version, checks the output paths and only then runs
 * the application, whose code becomes the exit code; a refused command line or path exits with 2.
 */
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/output_paths.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("spades %s\n", SPADES_VERSION);
        return 0;
    }
    // Refused before the session, not found out at its end.
    if (const std::string problem = app::CheckOutputPaths(options); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    // The Application is a temporary, destroyed at the end of this statement, so its destructor
    // has run before SDL_Quit.
    const int code = app::Application(options).Run();
    SDL_Quit();
    return code;
}
