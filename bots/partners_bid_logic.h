#pragma once

#include <span>

#include "engine/card_data.h"
#include "engine/seat_logic.h"

namespace engine {
class LogicContainer;
}

namespace bots {

// The hand's estimate, limited so that the two partners together never bid more than 13.
class PartnersBidLogic : public engine::IBidLogic {
public:
    explicit PartnersBidLogic(engine::LogicContainer* logicContainer)
        : LogicContainer(logicContainer) {}

    // Reads the seat's hand and its partner's bid (0 while the partner has not bid).
    int SelectBid() override;

    // The same rule on plain values.
    static int SelectBid(std::span<const engine::CardData> handCards, int oppositeBid);

    engine::LogicContainer* LogicContainer;
};

}  // namespace bots
