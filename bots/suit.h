#pragma once

#include <cstdint>

namespace bots {

// The bots' own suit flags. Values and order differ from the engine's Suits on purpose: the
// chooser walks suits in value order and combines them into masks.
enum class Suit : std::uint8_t { None = 0, Clubs = 1, Hearts = 2, Spades = 4, Diamonds = 8 };

constexpr Suit operator|(Suit a, Suit b) {
    return static_cast<Suit>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Suit operator&(Suit a, Suit b) {
    return static_cast<Suit>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr Suit operator~(Suit a) {
    return static_cast<Suit>(~static_cast<std::uint8_t>(a) & 15);
}

// Whether the single flag `suit` lies inside `mask`.
constexpr bool InMask(Suit suit, Suit mask) {
    return suit != Suit::None && (suit & mask) == suit;
}

// Every suit but spades.
inline constexpr Suit kPlainSuits = Suit::Clubs | Suit::Hearts | Suit::Diamonds;

}  // namespace bots
