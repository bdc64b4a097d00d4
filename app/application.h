#pragma once

#include <memory>

#include "app/command_line.h"

namespace platform {
class DataFolderLock;
class Renderer;
class InputPump;
}  // namespace platform

namespace app {

class GameSession;

// One run of the program: sets up the platform for a window or for headless play, loads the
// first scene, runs the frame loop until the player (or --frames / --games) ends it, and leaves
// through the same quit path a person's quit takes, so the game in progress is saved.
class Application {
public:
    explicit Application(Options options);
    ~Application();

    // The process exit code: 0 after a normal run, 1 when the game could not start (also when
    // another copy is playing with the same data folder), 128 + the signal after a quit that
    // SIGTERM, SIGINT or SIGHUP asked for (QuitSignals).
    int Run();

private:
    bool SetUp();
    void Loop();
    void ShutDown();
    bool ShouldStop() const;

    Options options_;
    // Held from the start to the very end of the run, so nothing of it is written unheld.
    std::unique_ptr<platform::DataFolderLock> folderLock_;
    std::unique_ptr<platform::Renderer> renderer_;
    std::unique_ptr<platform::InputPump> input_;
    std::unique_ptr<GameSession> session_;
    long long frames_ = 0;
    bool failed_ = false;
};

}  // namespace app
