#include "app/game_session.h"

#include "engine/human.h"
#include "engine/spades.h"
#include "foundation/gameplay_scene_loader.h"
#include "platform/event.h"

namespace app {

// Until the table interface answers the engine's requests by taps, the autopilot answers them
// directly, as a player who always continues would.
struct GameSession::State {
    bool startFailed = false;
    std::vector<platform::Subscription> subscriptions;
    engine::Spades::CheeringHandler previousCheering;

    void InstallAutopilot() {
        using engine::Human;
        using engine::Spades;
        subscriptions.push_back(Human::selectBidSizeEvent.Subscribe(
            [](Human* human, Human::BidSizeContinuation answer) {
                if (answer) answer(human->FindBestBidSize());
            }));
        subscriptions.push_back(Human::selectBidTypeEvent.Subscribe(
            [](Human*, Human::BidTypeContinuation answer) {
                if (answer) answer(engine::BidType::SeeCards);
            }));
        auto proceed = [](Spades::Data*, Spades::DoneCallback done) {
            if (done) done();
        };
        subscriptions.push_back(Spades::requestEndRound.Subscribe(proceed));
        subscriptions.push_back(Spades::gameWinEvent.Subscribe(proceed));
        subscriptions.push_back(Spades::gameLoseEvent.Subscribe(proceed));
        previousCheering = Spades::cheeringEvent;
        Spades::cheeringEvent = [previous = previousCheering](const std::string& text,
                                                              std::function<void()> done) {
            if (previous) previous(text, [] {});
            if (done) done();
        };
    }

    void UninstallAutopilot() {
        subscriptions.clear();
        engine::Spades::cheeringEvent = previousCheering;
    }
};

GameSession::GameSession(const Options& options) : state_(std::make_unique<State>()) {
    State* state = state_.get();
    foundation::GameplaySceneLoader::onLoadFailed = [state](const std::string&) {
        state->startFailed = true;
    };
    if (options.autoplay) state_->InstallAutopilot();
}

GameSession::~GameSession() {
    foundation::GameplaySceneLoader::onLoadFailed = nullptr;
    state_->UninstallAutopilot();
}

int GameSession::FinishedGames() const { return engine::Spades::FinishedGames(); }

bool GameSession::StartFailed() const { return state_->startFailed; }

}  // namespace app
