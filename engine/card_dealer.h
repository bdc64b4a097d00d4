#pragma once

#include <vector>

namespace engine {

class Card;

// Arranges the 52 cards for the power hand.
class CardDealer {
public:
    // The same cards in the power-hand order: the first 13 (sorted) hold the four aces, five
    // other spades and four more cards; the other 39 follow shuffled. Draws from the shared
    // random source, so a seeded session replays it.
    static std::vector<Card*> SpecialGuaranteedDeal(const std::vector<Card*>& cards);
};

}  // namespace engine
