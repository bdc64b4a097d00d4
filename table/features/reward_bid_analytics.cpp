#include "table/features/reward_bid_analytics.h"

#include <exception>
#include <string>

#include "engine/player_log_history.h"
#include "engine/stats_manager.h"
#include "foundation/analytic_params.h"
#include "foundation/game_events_logger.h"
#include "platform/log.h"

namespace table {

void RewardBidAnalytics::TrackRewardBidEvent() {
    try {
        platform::Log::Info("Sending RewardBid event to analytics");
        const engine::PlayerLogHistory& stats = engine::StatsManager::PlayerLogHistory();
        foundation::AnalyticParams params;
        params.Add("skipped_today", stats.TodaySkip)
            .Add("rounds_today", stats.TodayRoundsPlayed)
            .Add("skipped", stats.SkippedGames)
            .Add("rounds", stats.RoundsPlayed);
        foundation::GameEventsLogger::LogEvent("reward_bid", params, true);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("ERROR: Failed to send RewardBid analytics: ") + e.what() +
                             " ");
    }
}

}  // namespace table
