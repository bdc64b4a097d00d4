#pragma once

#include <memory>

#include "engine/seat_logic.h"

namespace engine {
class LogicContainer;
}

namespace bots {

// Every seat's bid suggestion: a bot bids it, the human's bid hint shows it.
class BidLogic : public engine::IBidLogic {
public:
    explicit BidLogic(engine::LogicContainer* logicContainer);
    int SelectBid() override;

private:
    std::unique_ptr<engine::IBidLogic> _bidLogic;
};

}  // namespace bots
