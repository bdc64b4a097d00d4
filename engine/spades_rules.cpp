/*
 * Decides which cards may be played and who is winning a trick, as pure functions over card values
 * with no state of their own. LegalCards maps the indexes from LegalCardIndexes back to cards, so
 * the rule itself lives in one place.
 */
#include "engine/spades_rules.h"

namespace engine {

std::vector<int> LegalCardIndexes(const std::vector<CardData>& hand,
                                  const std::vector<CardData>& trickCards, bool spadesBroken) {
    std::vector<int> legal;
    const int n = static_cast<int>(hand.size());
    if (!trickCards.empty()) {
        const Suits led = trickCards.front().Suit;
        for (int i = 0; i < n; ++i) {
            if (hand[i].Suit == led) legal.push_back(i);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            if (hand[i].Suit != Suits::SPADES || spadesBroken) legal.push_back(i);
        }
    }
    // Reached when void in the led suit, or when leading from spades alone before they are broken.
    // An empty hand still gives an empty list.
    if (legal.empty()) {
        for (int i = 0; i < n; ++i)
            legal.push_back(i);
    }
    return legal;
}

std::vector<CardData> LegalCards(const std::vector<CardData>& hand,
                                 const std::vector<CardData>& trickCards, bool spadesBroken) {
    std::vector<CardData> out;
    for (int i : LegalCardIndexes(hand, trickCards, spadesBroken))
        out.push_back(hand[i]);
    return out;
}

std::optional<int> TryGetWinnerSeat(const std::array<std::optional<CardData>, 4>& playersCards,
                                    int leader) {
    if (leader < 0 || leader >= 4 || !playersCards[leader]) return std::nullopt;
    Suits winning = playersCards[leader]->Suit;
    // One spade anywhere changes the suit that counts, so this must be settled before ranks are
    // compared. With HA led and S2, HK, S3 following, S3 wins.
    for (const auto& c : playersCards) {
        if (c && c->Suit == Suits::SPADES) winning = Suits::SPADES;
    }
    std::optional<int> best;
    for (int i = 0; i < 4; ++i) {
        const auto& c = playersCards[i];
        if (!c || c->Suit != winning) continue;
        if (!best || c->Rank > playersCards[*best]->Rank) best = i;
    }
    return best;
}

bool IsCardHighestSpadeInTrick(const CardData& card,
                               const std::array<std::optional<CardData>, 4>& playersCards) {
    if (card.Suit != Suits::SPADES) return false;
    for (const auto& c : playersCards) {
        // The comparison is strict, so the card does not lose to itself when it is already in the
        // trick.
        if (c && c->Suit == Suits::SPADES && c->Rank > card.Rank) return false;
    }
    return true;
}

}  // namespace engine
