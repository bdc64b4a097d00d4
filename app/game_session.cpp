/*
 * Switches on the autopilot when the options ask for it, reads the finished count from
 * engine::Spades, and keeps the start failure in a flag shared with the loader's callback.
 */
#include "app/game_session.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/autoplay_tapper.h"
#include "engine/spades.h"

namespace app {

GameSession::GameSession(const Options& options, platform::InputPump* input) {
    if (!options.autoplay) return;
    app::AutoplayTapper* tapper = app::AutoplayTapper::Install(input);
    tapper->bidsBlindNil = options.autoplayBlindNil;
    if (options.explore) tapper->Explore(*options.explore, options.seed.value_or(0));
    if (options.printTaps && input != nullptr) {
        tapper->announce = [](glm::vec2 point) {
            std::printf("tap %ld %ld\n", std::lround(point.x), std::lround(point.y));
            // Output to a pipe is buffered in blocks; the flush lets a reader see each tap as it
            // happens.
            std::fflush(stdout);
        };
    }
}

GameSession::~GameSession() = default;

int GameSession::FinishedGames() const {
    return engine::Spades::FinishedGames();
}

bool GameSession::StartFailed() const {
    return *startFailed_;
}

std::function<void(const std::string& scene)> GameSession::LoadFailedReporter() const {
    // The weak pointer does not keep the flag alive, so after the session is destroyed lock()
    // gives null and the callback does nothing.
    std::weak_ptr<bool> flag = startFailed_;
    return [flag](const std::string&) {
        if (std::shared_ptr<bool> failed = flag.lock()) *failed = true;
    };
}

}  // namespace app
