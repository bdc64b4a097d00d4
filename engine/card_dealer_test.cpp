/*
 * Deals the power hand from a full deck under several seeds and checks its contents, its order and
 * its replay. The same 52 card objects serve every deal, so results can be compared by pointer.
 */
#include "engine/card_dealer.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/card.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace engine {
namespace {

TEST(CardDealerTest, GuaranteedHandComesFirstSorted) {
    platform::Engine::Instance().Reset();
    std::vector<Card*> cards;
    // Walks the numeric values of the enums: four suits by thirteen ranks.
    for (int s = 1; s <= 4; ++s) {
        for (int r = 2; r <= 14; ++r) {
            Card* c = Card::CreateTemplate(nullptr);
            c->Init(static_cast<Ranks>(r), static_cast<Suits>(s), nullptr, nullptr);
            cards.push_back(c);
        }
    }
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        platform::Random::Seed(seed);
        const std::vector<Card*> order = CardDealer::SpecialGuaranteedDeal(cards);
        ASSERT_EQ(order.size(), 52u);
        // A set drops repeats, so 52 here means that no card was lost or dealt twice.
        EXPECT_EQ(std::set<Card*>(order.begin(), order.end()).size(), 52u);
        int aces = 0;
        int otherSpades = 0;
        for (int i = 0; i < 13; ++i) {
            if (order[i]->GetRank() == Ranks::ACE) {
                ++aces;
            } else if (order[i]->IsSpades()) {
                ++otherSpades;
            }
            if (i > 0) {
                // Strictly below zero: two equal neighbours would fail as well.
                EXPECT_LT(order[i - 1]->CompareTo(order[i]), 0) << seed;
            }
        }
        EXPECT_EQ(aces, 4) << seed;
        // At least five, since the four filler cards may also be spades.
        EXPECT_GE(otherSpades, 5) << seed;
    }
    platform::Random::Seed(9);
    const std::vector<Card*> first = CardDealer::SpecialGuaranteedDeal(cards);
    // Seeding again rewinds the source, which the first deal has moved on.
    platform::Random::Seed(9);
    EXPECT_EQ(CardDealer::SpecialGuaranteedDeal(cards), first);
    platform::Engine::Instance().Reset();
}

}  // namespace
}  // namespace engine
