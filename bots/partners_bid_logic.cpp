/*
 * Collects the readable cards of the seat's hand and bids their estimate, capped by what the
 * partner has left of the thirteen tricks. Without a record the bid is 0.
 */
#include "bots/partners_bid_logic.h"

#include <algorithm>
#include <vector>

#include "bots/bid_calculator.h"
#include "bots/engine_cards.h"
#include "engine/logic_container.h"

namespace bots {

int PartnersBidLogic::SelectBid(std::span<const engine::CardData> handCards, int oppositeBid) {
    const int estimate = BidCalculator().Calculate(handCards);
    if (estimate < 0) return 0;
    // With an estimate of 6 and a partner's bid of 9, the result is min(6, 4) = 4.
    return std::min(estimate, 13 - oppositeBid);
}

int PartnersBidLogic::SelectBid() {
    if (LogicContainer == nullptr) return 0;
    std::vector<engine::CardData> hand;
    if (LogicContainer->HandCards != nullptr) {
        hand.reserve(LogicContainer->HandCards->size());
        for (const engine::Card* card : *LogicContainer->HandCards) {
            if (const auto value = CardValueOf(card)) hand.push_back(*value);
        }
    }
    return SelectBid(hand, LogicContainer->OppositeBid());
}

}  // namespace bots
