/*
 * Shows the bids already made when the player's turn to bid comes. UpdateInfo clears the bubbles,
 * then the turn number picks the seats: 1 shows east, 2 adds north, 3 adds west, and any other
 * value shows none.
 */
#include "table/players_bids_view.h"

#include "engine/logic_container.h"
#include "table/bid_message_controller.h"

namespace table {

void PlayersBidsView::UpdateInfo(const engine::LogicContainer& container) {
    // Each case sets only its own bubbles, so without this a turn of 1 after 3 would keep old west
    // and north bids.
    ClearAll();
    switch (container.FirstTrickTurnNubmer) {
        case 1:
            SetBidData(east, container.RightBid());
            break;
        case 2:
            SetBidData(north, container.OppositeBid());
            SetBidData(east, container.RightBid());
            break;
        case 3:
            SetBidData(west, container.LeftBid());
            SetBidData(east, container.RightBid());
            SetBidData(north, container.OppositeBid());
            break;
        default:
            break;
    }
}

void PlayersBidsView::SetBidData(BidMessageController* bubble, int bid) {
    if (bubble == nullptr) return;
    bubble->ActivateController();
    bubble->SetBidText(bid);
}

void PlayersBidsView::ClearAll() {
    for (BidMessageController* bubble : {west, east, north}) {
        if (bubble == nullptr) continue;
        bubble->ClearBid();
        bubble->DeactivateController();
    }
}

}  // namespace table
