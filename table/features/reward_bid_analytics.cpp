/*
 * Logs a line, then sends the "reward_bid" event through OfferAnalytics with its own error prefix.
 */
#include "table/features/reward_bid_analytics.h"

#include "platform/log.h"
#include "table/features/offer_analytics.h"

namespace table {

void RewardBidAnalytics::TrackRewardBidEvent() {
    platform::Log::Info("Sending RewardBid event to analytics");
    OfferAnalytics::TrackPlayEvent("reward_bid", "ERROR: Failed to send RewardBid analytics: ");
}

}  // namespace table
