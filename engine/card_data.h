#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Numeric order is the sorting order of suits everywhere in the engine.
enum class Suits : std::int32_t { DIAMONDS = 1, CLUBS = 2, HEARTS = 3, SPADES = 4 };

// Aces are high.
enum class Ranks : std::int32_t {
    TWO = 2, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, JACK, QUEEN, KING, ACE
};

// A card as a value: what the saved game, the trick record, the bots and the logs carry.
// It has no equality of its own on purpose; callers compare Suit and Rank.
struct CardData {
    Suits Suit = Suits::DIAMONDS;
    Ranks Rank = Ranks::TWO;

    CardData() = default;
    CardData(Suits suit, Ranks rank) : Suit(suit), Rank(rank) {}

    std::string ToString() const;
};

// "D", "C", "H", "S"; anything else is empty.
std::string SuitToString(Suits suit);
// "2".."10", "J", "Q", "K", "A"; anything outside 2..14 is empty.
std::string RankToString(Ranks rank);

const char* SuitName(Suits suit);  // "SPADES"
const char* RankName(Ranks rank);  // "ACE"

inline bool SameCard(const CardData& a, const CardData& b) {
    return a.Suit == b.Suit && a.Rank == b.Rank;
}

// Suit first, then rank: -1, 0 or 1.
int CompareCards(const CardData& a, const CardData& b);

void to_json(nlohmann::json& j, const CardData& c);
void from_json(const nlohmann::json& j, CardData& c);
// The saved game keeps member order ("Suit", then "Rank"). Reading is strict: a member of the
// wrong type throws; values are not range-checked here (the saved-game check does that).
void to_json(nlohmann::ordered_json& j, const CardData& c);
void from_json(const nlohmann::ordered_json& j, CardData& c);

}  // namespace engine
