#include "app/game_session.h"

namespace app {

struct GameSession::State {
    int finishedGames = 0;
    bool startFailed = false;
};

GameSession::GameSession(const Options& /*options*/) : state_(std::make_unique<State>()) {}

GameSession::~GameSession() = default;

int GameSession::FinishedGames() const { return state_->finishedGames; }

bool GameSession::StartFailed() const { return state_->startFailed; }

}  // namespace app
