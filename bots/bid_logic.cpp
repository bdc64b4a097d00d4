/*
 * Passes each bid request to a PartnersBidLogic built on the same logic container.
 */
#include "bots/bid_logic.h"

#include "bots/partners_bid_logic.h"

namespace bots {

BidLogic::BidLogic(engine::LogicContainer* logicContainer)
    : _bidLogic(std::make_unique<PartnersBidLogic>(logicContainer)) {}

int BidLogic::SelectBid() {
    return _bidLogic->SelectBid();
}

}  // namespace bots
