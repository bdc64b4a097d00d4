/*
 * Answers from the record at the moment of each call, so later changes to bid or hand show at
 * once. Without a record the seat reads as index 0 with bid 0 and adds no cards.
 */
#include "bots/logic_container_seat.h"

#include "bots/engine_cards.h"
#include "engine/logic_container.h"

namespace bots {

int LogicContainerSeat::SeatId() const {
    return _logicContainer ? _logicContainer->ID : 0;
}

int LogicContainerSeat::Bid() const {
    return _logicContainer ? _logicContainer->PlayerBid : 0;
}

void LogicContainerSeat::GetHandCards(CardModelList& out) const {
    if (_logicContainer == nullptr || _logicContainer->HandCards == nullptr) return;
    for (const engine::Card* card : *_logicContainer->HandCards) {
        if (const auto value = CardValueOf(card))
            out.push_back(CardModel::ConvertToCardModel(*value));
    }
}

}  // namespace bots
