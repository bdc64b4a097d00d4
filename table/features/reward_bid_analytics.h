#pragma once

namespace table {

// The "reward_bid" event, sent when the player taps the offer.
class RewardBidAnalytics {
public:
    static void TrackRewardBidEvent();
};

}  // namespace table
