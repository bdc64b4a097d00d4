#include "bots/bid_calculator.h"

#include <array>
#include <cmath>

namespace bots {

namespace {

struct SuitShape {
    int count = 0;
    bool ace = false;
    bool king = false;
    bool queen = false;
};

float ValueOf(const SuitShape& s) {
    if (s.count == 0) return 1.0f;  // a void
    float value = 0.0f;
    if (s.ace) value += s.count <= 6 ? 1.0f : 0.5f;
    if (s.king) value += (s.count >= 2 && s.count <= 4) ? 0.75f : 0.25f;
    if (s.queen) value += (s.ace && s.king) ? 0.5f : 0.25f;
    return value;
}

void Add(SuitShape& s, engine::Ranks rank) {
    ++s.count;
    if (rank == engine::Ranks::ACE) s.ace = true;
    if (rank == engine::Ranks::KING) s.king = true;
    if (rank == engine::Ranks::QUEEN) s.queen = true;
}

}  // namespace

float BidCalculator::ProcessSuits(std::span<const engine::CardData> cards) const {
    SuitShape shape;
    for (const engine::CardData& c : cards)
        Add(shape, c.Rank);
    return ValueOf(shape);
}

int BidCalculator::Calculate(std::span<const engine::CardData> cards) const {
    // Indexed by the engine's suit value; one pass over the hand.
    std::array<SuitShape, 5> shapes{};
    for (const engine::CardData& c : cards) {
        const int s = static_cast<int>(c.Suit);
        if (s >= 1 && s <= 4) Add(shapes[s], c.Rank);
    }
    float sum = 0.0f;
    sum += ValueOf(shapes[static_cast<int>(engine::Suits::DIAMONDS)]);
    sum += ValueOf(shapes[static_cast<int>(engine::Suits::CLUBS)]);
    sum += ValueOf(shapes[static_cast<int>(engine::Suits::HEARTS)]);

    const SuitShape& spades = shapes[static_cast<int>(engine::Suits::SPADES)];
    sum += (spades.queen ? 1.0f : 0.0f) + (spades.king ? 1.0f : 0.0f) + (spades.ace ? 1.0f : 0.0f);
    // Four spades count more than five or six.
    if (spades.count == 4 || spades.count >= 7) {
        sum += 1.0f;
    } else if (spades.count == 5 || spades.count == 6) {
        sum += 0.5f;
    }
    // Every part is a multiple of 0.25, so the sum is exact; round() takes halves away from 0.
    return static_cast<int>(std::round(sum));
}

}  // namespace bots
