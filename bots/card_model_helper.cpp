/*
 * Sorts card numbers into suits by fixed ranges of thirteen. GetSuit and IsSuit both rest on the
 * same four range tests, which do not overlap, so the order of checks cannot change an answer.
 */
#include "bots/card_model_helper.h"

namespace bots {

bool CardModelHelper::IsClubs(const CardModel& model) {
    return model.Id >= 14 && model.Id <= 26;
}

bool CardModelHelper::IsHearts(const CardModel& model) {
    return model.Id >= 27 && model.Id <= 39;
}

bool CardModelHelper::IsSpades(const CardModel& model) {
    return model.Id >= 40 && model.Id <= 52;
}

bool CardModelHelper::IsDiamonds(const CardModel& model) {
    // The range reaches down to -11 because integer division truncates towards zero: Suit() also
    // gives 0 there, as in (-11 - 1) / 13. A default model, with Id 0, therefore counts as a
    // diamond.
    return model.Id >= -11 && model.Id <= 13;
}

Suit CardModelHelper::GetSuit(const CardModel& model) {
    if (IsClubs(model)) return Suit::Clubs;
    if (IsHearts(model)) return Suit::Hearts;
    if (IsSpades(model)) return Suit::Spades;
    if (IsDiamonds(model)) return Suit::Diamonds;
    return Suit::None;
}

bool CardModelHelper::IsSuit(const CardModel& model, Suit suit) {
    switch (suit) {
        case Suit::Clubs:
            return IsClubs(model);
        case Suit::Hearts:
            return IsHearts(model);
        case Suit::Spades:
            return IsSpades(model);
        case Suit::Diamonds:
            return IsDiamonds(model);
        default:
            return false;
    }
}

}  // namespace bots
