#pragma once

#include <string>
#include <vector>

#include "engine/spades.h"
#include "foundation/i_analytic_service.h"
#include "platform/event.h"

namespace services {

// Reports every game to analytics: "game_round_event" with the game's state and a statistics
// snapshot "game_stats", plus game-analytics progression events and "GameSkip".
class AnalyticService : public foundation::IAnalyticService {
public:
    AnalyticService() = default;
    ~AnalyticService() override;
    AnalyticService(const AnalyticService&) = delete;
    AnalyticService& operator=(const AnalyticService&) = delete;

    // Subscribes to the game controller's start, win, loss and skip events (never twice) and
    // reads the experiment cohorts once.
    void Active() override;

    void StartedHandler();
    void WinHandler(engine::Spades::Data* data, engine::Spades::DoneCallback callback);
    void LoseHandler(engine::Spades::Data* data, engine::Spades::DoneCallback callback);
    void SkippedHandler(engine::Spades::Data* data);

    const std::vector<std::string>& ExperimentCohorts() const { return _experimentCohorts; }

private:
    void PrepareCohorts();
    void TrackGameMode(const std::string& state, int rounds);
    static void TrackGlobal();
    void Unsubscribe();

    std::vector<std::string> _experimentCohorts;
    std::vector<platform::Subscription> gameEvents_;
};

}  // namespace services
