#pragma once

#include <span>

#include "engine/card_data.h"

namespace bots {

// Point count of a hand: side-suit honours and voids, spade honours and spade length.
class BidCalculator {
public:
    // The rounded estimate (halves away from zero).
    int Calculate(std::span<const engine::CardData> cards) const;
    // The value of one side suit, given the seat's cards of that suit.
    float ProcessSuits(std::span<const engine::CardData> cards) const;
};

}  // namespace bots
