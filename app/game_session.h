#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/command_line.h"

namespace platform {
class InputPump;
}  // namespace platform

namespace app {

// What the program watches while the game runs: how many games have finished (the tutorial hand
// counts as one) and whether the game failed to start. With --autoplay it also starts the
// autopilot, which plays South and answers every dialog by tapping the widgets a person would.
class GameSession {
public:
    GameSession(const Options& options, platform::InputPump* input);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    int FinishedGames() const;
    // True once the gameplay scene could not be loaded.
    bool StartFailed() const;
    // What the boot scene's loader calls when the gameplay scene cannot be loaded; harmless once
    // this session is gone.
    std::function<void(const std::string& scene)> LoadFailedReporter() const;

private:
    std::shared_ptr<bool> startFailed_ = std::make_shared<bool>(false);
};

}  // namespace app
