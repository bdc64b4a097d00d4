#pragma once

#include "bots/card_model.h"
#include "bots/suit.h"

namespace bots {

// Suit questions about a card model, answered from its number.
class CardModelHelper {
public:
    // Clubs 14-26, Hearts 27-39, Spades 40-52, Diamonds -11-13, None otherwise.
    static Suit GetSuit(const CardModel& model);
    // Only the four single flags match; None or a combination is never a card's suit.
    static bool IsSuit(const CardModel& model, Suit suit);
    static bool IsClubs(const CardModel& model);
    static bool IsHearts(const CardModel& model);
    static bool IsDiamonds(const CardModel& model);
    static bool IsSpades(const CardModel& model);
};

}  // namespace bots
