#pragma once

namespace app {

// The signals a desktop sends to ask a program to end: SIGTERM (a logout, a shutdown),
// SIGINT (Ctrl-C in the terminal) and SIGHUP (the terminal closed). Each only asks for the
// quit a person's quit takes, headless and in a window alike, so the game in progress is saved
// before the program exits.
class QuitSignals {
public:
    // Installs the handlers for the three signals.
    static void Install();
    // The signal that asked for the quit, 0 while none has.
    static int Received();
    // The exit code of a run that a signal ended: the shell's 128 + the signal, so a script
    // that ran the game still tells that it was stopped.
    static int ExitCode(int signal) { return 128 + signal; }
};

}  // namespace app
