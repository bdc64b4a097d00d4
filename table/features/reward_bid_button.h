#pragma once

namespace table {

// The reward-bid offer. It is never active until the feature exists, so the last trick of a
// hand always plays itself.
class RewardBidButton {
public:
    static inline bool isActive = false;
};

}  // namespace table
