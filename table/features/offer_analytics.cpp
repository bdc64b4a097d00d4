/*
 * Collects the player's play counts into one parameter set and logs them under the event name the
 * caller gives.
 */
#include "table/features/offer_analytics.h"

#include <exception>

#include "engine/player_log_history.h"
#include "engine/stats_manager.h"
#include "foundation/analytic_params.h"
#include "foundation/game_events_logger.h"
#include "platform/log.h"

namespace table {

void OfferAnalytics::TrackPlayEvent(const char* eventName, const std::string& failure) {
    try {
        const engine::PlayerLogHistory& stats = engine::StatsManager::PlayerLogHistory();
        foundation::AnalyticParams params;
        params.Add("skipped_today", stats.TodaySkip)
            .Add("rounds_today", stats.TodayRoundsPlayed)
            .Add("skipped", stats.SkippedGames)
            .Add("rounds", stats.RoundsPlayed);
        foundation::GameEventsLogger::LogEvent(eventName, params, true);
    } catch (const std::exception& e) {
        // Exceptions derived from std::exception stop here, so a failed event does not interrupt
        // the tap that caused it.
        platform::Log::Error(failure + e.what() + " ");
    }
}

}  // namespace table
