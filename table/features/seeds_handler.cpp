/*
 * Builds the tutorial's fixed deal from short rank lists, one per suit, and keeps it in a
 * function-local static that later calls share.
 */
#include "table/features/seeds_handler.h"

namespace table {

namespace {

using engine::CardData;
using engine::PlayerPosition;
using engine::Ranks;
using engine::Suits;

std::vector<CardData> Cards(std::initializer_list<int> diamonds, std::initializer_list<int> clubs,
                            std::initializer_list<int> hearts, std::initializer_list<int> spades) {
    std::vector<CardData> cards;
    const auto add = [&cards](Suits suit, std::initializer_list<int> ranks) {
        // Ranks are cast without a check, so the lists may hold only 2 to 10 and the four
        // constants below, which continue at 11.
        for (int rank : ranks)
            cards.emplace_back(suit, static_cast<Ranks>(rank));
    };
    add(Suits::DIAMONDS, diamonds);
    add(Suits::CLUBS, clubs);
    add(Suits::HEARTS, hearts);
    add(Suits::SPADES, spades);
    return cards;
}

constexpr int J = 11;
constexpr int Q = 12;
constexpr int K = 13;
constexpr int A = 14;

}  // namespace

const SeedsHandler::Seed& SeedsHandler::TutorialSeed() {
    // The four hands split the full deck: 13 cards each and no card twice. Any change has to swap
    // cards between seats to keep that.
    static const Seed seed = {
        {PlayerPosition::South, Cards({4, 10, J}, {9, K, A}, {3, 8, J, K}, {10, Q, K})},
        {PlayerPosition::West, Cards({5, 6, 7, 8, 9}, {2, 3, 4}, {7, 10}, {6, 8, J})},
        {PlayerPosition::North, Cards({2, Q, A}, {5, J, Q}, {5, Q}, {2, 4, 5, 7, 9})},
        {PlayerPosition::East, Cards({3, K}, {6, 7, 8, 10}, {2, 4, 6, 9, A}, {3, A})},
    };
    return seed;
}

}  // namespace table
