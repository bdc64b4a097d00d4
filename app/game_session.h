#pragma once

#include <memory>

#include "app/command_line.h"

namespace app {

// What the program watches while the game runs: how many games have finished (the tutorial hand
// counts as one), whether the game failed to start, and the autopilot behind --autoplay.
class GameSession {
public:
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    int FinishedGames() const;
    // True once the first scene or the gameplay scene could not be loaded.
    bool StartFailed() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace app
