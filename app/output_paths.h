#pragma once

#include <string>

#include "app/command_line.h"

namespace app {

// Checks the files the command line asks the game to write (--screenshot, --session-log) before
// anything runs: a path that names one of the game's own files in the data folder (the player's
// preferences, saved game, their copies, analytics, notifications, remote configuration, the
// lock that keeps out a second copy) or the --remote-config file, or that cannot be written (no
// such folder, a folder in its place, no permission), is refused. Returns the one-line reason,
// empty when all is well.
std::string CheckOutputPaths(const Options& options);

}  // namespace app
