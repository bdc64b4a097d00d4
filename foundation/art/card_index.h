#pragma once

#include <cstdint>

namespace foundation::art {

// The suit and rank a card face shows. The art keeps its own small copy so it needs nothing from
// the game's rules; the values are the engine's, and the table scene maps its cards onto them.
enum class Suits : std::int32_t { DIAMONDS = 1, CLUBS = 2, HEARTS = 3, SPADES = 4 };
enum class Ranks : std::int32_t {
    TWO = 2,
    THREE,
    FOUR,
    FIVE,
    SIX,
    SEVEN,
    EIGHT,
    NINE,
    TEN,
    JACK,
    QUEEN,
    KING,
    ACE
};

struct CardIndex {
    Suits Suit = Suits::DIAMONDS;
    Ranks Rank = Ranks::TWO;

    constexpr CardIndex() = default;
    constexpr CardIndex(Suits suit, Ranks rank) : Suit(suit), Rank(rank) {}
};

// The corner index of a rank: "2" to "10", "J", "Q", "K", "A".
constexpr const char* RankText(Ranks rank) {
    constexpr const char* kTexts[] = {"2", "3",  "4", "5", "6", "7", "8",
                                      "9", "10", "J", "Q", "K", "A"};
    const int index = static_cast<int>(rank) - static_cast<int>(Ranks::TWO);
    return index >= 0 && index < 13 ? kTexts[index] : "";
}

}  // namespace foundation::art
