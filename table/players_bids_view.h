#pragma once

#include "platform/component.h"

namespace engine {
class LogicContainer;
}  // namespace engine

namespace table {

class BidMessageController;

// The bubbles inside a bid dialog that repeat the bids made before the player's.
class PlayersBidsView : public platform::Component {
public:
    // Scene data.
    BidMessageController* west = nullptr;
    BidMessageController* east = nullptr;
    BidMessageController* north = nullptr;

    // From the player's own knowledge record and its place in the bidding order.
    void UpdateInfo(const engine::LogicContainer& container);
    void SetBidData(BidMessageController* bubble, int bid);
    void ClearAll();
};

}  // namespace table
