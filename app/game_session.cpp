#include "app/game_session.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/autoplay_tapper.h"
#include "engine/spades.h"
#include "foundation/gameplay_scene_loader.h"

namespace app {

GameSession::GameSession(const Options& options, platform::InputPump* input) {
    foundation::GameplaySceneLoader::onLoadFailed = [this](const std::string&) {
        startFailed_ = true;
    };
    if (!options.autoplay) return;
    app::AutoplayTapper* tapper = app::AutoplayTapper::Install(input);
    tapper->bidsBlindNil = options.autoplayBlindNil;
    if (options.explore) tapper->Explore(*options.explore, options.seed.value_or(0));
    if (options.printTaps && input != nullptr) {
        tapper->announce = [](glm::vec2 point) {
            std::printf("tap %ld %ld\n", std::lround(point.x), std::lround(point.y));
            std::fflush(stdout);
        };
    }
}

GameSession::~GameSession() {
    foundation::GameplaySceneLoader::onLoadFailed = nullptr;
}

int GameSession::FinishedGames() const {
    return engine::Spades::FinishedGames();
}

bool GameSession::StartFailed() const {
    return startFailed_;
}

}  // namespace app
