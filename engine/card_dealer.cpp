/*
 * Orders the deck so that its first thirteen cards form a strong hand. The aces and five shuffled
 * spades are set aside, the remaining cards are shuffled, and the hand is filled from the front of
 * those. The two shuffles draw from the shared source in a fixed order, which a seeded replay
 * depends on.
 */
#include "engine/card_dealer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/card.h"
#include "platform/random.h"

namespace engine {

namespace {

// Every card gets a key from the shared source and the list is ordered by the keys.
void KeyShuffle(std::vector<Card*>& cards) {
    std::vector<std::pair<std::uint64_t, Card*>> keyed;
    keyed.reserve(cards.size());
    for (Card* c : cards)
        keyed.emplace_back(platform::Random::Next(), c);
    // Compares keys only, never pointers, whose order can differ between runs; equal keys keep
    // their input order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = keyed[i].second;
}

}  // namespace

std::vector<Card*> CardDealer::SpecialGuaranteedDeal(const std::vector<Card*>& cards) {
    std::vector<Card*> aces;
    std::vector<Card*> spades;
    for (Card* c : cards) {
        // Tested before the suit, so the ace of spades counts as an ace and five further spades
        // are still picked.
        if (c->GetRank() == Ranks::ACE) {
            aces.push_back(c);
        } else if (c->IsSpades()) {
            spades.push_back(c);
        }
    }
    KeyShuffle(spades);
    // A full deck has twelve spades besides the ace; the seven cut here go into the rest.
    if (spades.size() > 5) spades.resize(5);

    std::vector<Card*> guaranteed = aces;
    guaranteed.insert(guaranteed.end(), spades.begin(), spades.end());
    std::vector<Card*> rest;
    for (Card* c : cards) {
        if (std::find(guaranteed.begin(), guaranteed.end(), c) == guaranteed.end())
            rest.push_back(c);
    }
    KeyShuffle(rest);

    std::vector<Card*> first = guaranteed;
    std::size_t taken = 0;
    // With a full deck 4 + 5 = 9 cards are set, so four more are taken, which may be spades as
    // well. The other 39 follow in the result.
    while (first.size() < 13 && taken < rest.size())
        first.push_back(rest[taken++]);
    std::stable_sort(first.begin(), first.end(), CardLess);

    std::vector<Card*> result;
    result.reserve(52);
    result.insert(result.end(), first.begin(), first.end());
    result.insert(result.end(), rest.begin() + static_cast<std::ptrdiff_t>(taken), rest.end());
    return result;
}

}  // namespace engine
