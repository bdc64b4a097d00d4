/*
 * Turns the Spades controller's start, win, loss and skip events into analytics records. Active
 * subscribes the handlers and reads the experiment cohorts; from then on each handler sends a
 * round event through TrackGameMode and then makes its own GameEventsLogger call. TrackGameMode
 * ends with TrackGlobal, so a statistics snapshot follows the round event. The subscriptions kept
 * in gameEvents_ tie the handlers to this object, and the destructor drops them.
 */
#include "services/analytic_service.h"

#include <exception>
#include <string>

#include "engine/spades_data.h"
#include "engine/stats_manager.h"
#include "foundation/analytic_params.h"
#include "foundation/firebase_initializer.h"
#include "foundation/game_events_logger.h"
#include "platform/log.h"

namespace services {

namespace {

// A null data counts as 0 rounds, so the win, loss and skip handlers can report without testing
// the pointer themselves.
int RoundsOf(const engine::Spades::Data* data) {
    return data != nullptr ? data->GetTeamPlayedRoundsCount() : 0;
}

}  // namespace

AnalyticService::~AnalyticService() {
    Unsubscribe();
}

void AnalyticService::Unsubscribe() {
    gameEvents_.clear();
}

void AnalyticService::Active() {
    Unsubscribe();  // never doubled, however often it is activated
    gameEvents_.push_back(
        engine::Spades::gameWinEvent.Subscribe(this, &AnalyticService::WinHandler));
    gameEvents_.push_back(
        engine::Spades::gameStartedEvent.Subscribe(this, &AnalyticService::StartedHandler));
    gameEvents_.push_back(
        engine::Spades::gameLoseEvent.Subscribe(this, &AnalyticService::LoseHandler));
    gameEvents_.push_back(
        engine::Spades::gameSkippedEvent.Subscribe(this, &AnalyticService::SkippedHandler));
    PrepareCohorts();
}

// The list is rebuilt from the keys experiment_group_1 to experiment_group_10. Empty values are
// skipped, so a position in it says nothing about the group number: with only groups 2 and 5 set,
// they sit at 0 and 1.
void AnalyticService::PrepareCohorts() {
    _experimentCohorts.clear();
    for (int k = 1; k <= 10; ++k) {
        std::string value =
            foundation::FirebaseInitializer::Get("experiment_group_" + std::to_string(k), "");
        if (!value.empty()) _experimentCohorts.push_back(std::move(value));
    }
}

void AnalyticService::StartedHandler() {
    // A game that has just started has no rounds to count, so 0 is reported.
    TrackGameMode("started", 0);
    foundation::GameEventsLogger::GALogGameStart(0);
}

// The continuation belongs to the table hub, which answers the result.
void AnalyticService::WinHandler(engine::Spades::Data* data, engine::Spades::DoneCallback) {
    const int rounds = RoundsOf(data);
    TrackGameMode("win", rounds);
    foundation::GameEventsLogger::GALogGameWin(rounds);
}

void AnalyticService::LoseHandler(engine::Spades::Data* data, engine::Spades::DoneCallback) {
    const int rounds = RoundsOf(data);
    TrackGameMode("lose", rounds);
    foundation::GameEventsLogger::GALogGameLose(rounds);
}

void AnalyticService::SkippedHandler(engine::Spades::Data* data) {
    const int rounds = RoundsOf(data);
    TrackGameMode("skip", rounds);
    foundation::GameEventsLogger::GALogGameSkip(rounds);
}

void AnalyticService::TrackGameMode(const std::string& state, int rounds) {
    // Turning the flag off stops the round event, and the snapshot with it, but not the
    // GameEventsLogger call that each handler makes afterwards.
    if (!foundation::FirebaseInitializer::Get("track_analytics", true)) return;
    engine::PlayerLogHistory& stats = engine::StatsManager::PlayerLogHistory();
    foundation::AnalyticParams params;
    params.Add("global_id", stats.StartedGames)
        .Add("session", stats.Session())
        .Add("rounds", rounds)
        .Add("state", state.empty() ? std::string("unknown") : state)
        // No attribution values feed this yet, so the source is never known.
        .Add("media_source", "unknown");
    for (const std::string& cohort : _experimentCohorts)
        params.Add("ab_experiment", cohort);
    foundation::GameEventsLogger::LogEvent("game_round_event", params, false);
    TrackGlobal();
}

// A std::exception thrown while the snapshot is built or sent is logged and goes no further, so
// the handler still reaches its progression call.
void AnalyticService::TrackGlobal() {
    try {
        engine::PlayerLogHistory& stats = engine::StatsManager::PlayerLogHistory();
        foundation::AnalyticParams params;
        params.Add("started_today", stats.TodayGames)
            .Add("skipped_today", stats.TodaySkip)
            .Add("lose_today", stats.TodayLost)
            .Add("win_today", stats.WinGameToday())
            .Add("rounds_today", stats.TodayRoundsPlayed)
            .Add("started", stats.StartedGames)
            .Add("skipped", stats.SkippedGames)
            .Add("lose", stats.LoseGames)
            .Add("win", stats.WinGames)
            .Add("rounds", stats.RoundsPlayed);
        foundation::GameEventsLogger::LogEvent("game_stats", params, false);
    } catch (const std::exception& e) {
        // No stack trace to be had in C++; the message alone says what failed.
        platform::Log::Error(std::string("ERROR CANT SEND GLOBAL STATS: ") + e.what() + " ");
    }
}

}  // namespace services
