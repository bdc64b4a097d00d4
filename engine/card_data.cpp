/*
 * Turns suits and ranks into text and JSON and defines the order of cards. The enums can hold
 * numbers cast from outside, so the text functions answer an unknown value with an empty string
 * instead of failing. The JSON readers cast without a range check, which leaves such values to be
 * caught later.
 */
#include "engine/card_data.h"

#include "engine/json_fields.h"

namespace engine {

std::string SuitToString(Suits suit) {
    switch (suit) {
        case Suits::DIAMONDS: return "D";
        case Suits::CLUBS: return "C";
        case Suits::HEARTS: return "H";
        case Suits::SPADES: return "S";
    }
    // Reached only by a number cast to Suits that is none of the four.
    return "";
}

std::string RankToString(Ranks rank) {
    const int r = static_cast<int>(rank);
    if (r >= 2 && r <= 10) return std::to_string(r);
    switch (rank) {
        case Ranks::JACK: return "J";
        case Ranks::QUEEN: return "Q";
        case Ranks::KING: return "K";
        case Ranks::ACE: return "A";
        default: return "";
    }
}

const char* SuitName(Suits suit) {
    switch (suit) {
        case Suits::DIAMONDS: return "DIAMONDS";
        case Suits::CLUBS: return "CLUBS";
        case Suits::HEARTS: return "HEARTS";
        case Suits::SPADES: return "SPADES";
    }
    return "";
}

const char* RankName(Ranks rank) {
    static const char* const names[] = {"TWO",  "THREE", "FOUR", "FIVE",  "SIX",  "SEVEN", "EIGHT",
                                        "NINE", "TEN",   "JACK", "QUEEN", "KING", "ACE"};
    // The table starts at rank 2, so TWO reads index 0 and ACE (14) reads index 12; the range
    // check keeps other values from reading outside it.
    const int r = static_cast<int>(rank);
    return (r >= 2 && r <= 14) ? names[r - 2] : "";
}

// Two characters, or three for a ten: "SA", "H10". An unknown suit or rank simply adds nothing.
std::string CardData::ToString() const { return SuitToString(Suit) + RankToString(Rank); }

int CompareCards(const CardData& a, const CardData& b) {
    // Rank counts only within a suit, so the ace of diamonds sorts before the two of clubs.
    if (a.Suit != b.Suit) return a.Suit < b.Suit ? -1 : 1;
    if (a.Rank != b.Rank) return a.Rank < b.Rank ? -1 : 1;
    return 0;
}

void to_json(nlohmann::json& j, const CardData& c) {
    j = nlohmann::json{{"Suit", static_cast<int>(c.Suit)}, {"Rank", static_cast<int>(c.Rank)}};
}

void from_json(const nlohmann::json& j, CardData& c) {
    // at() throws when the member is missing, unlike the ordered reader below, which lets it read
    // as 0.
    c.Suit = static_cast<Suits>(j.at("Suit").get<int>());
    c.Rank = static_cast<Ranks>(j.at("Rank").get<int>());
}

void to_json(nlohmann::ordered_json& j, const CardData& c) {
    j = nlohmann::ordered_json::object();
    j["Suit"] = static_cast<int>(c.Suit);
    j["Rank"] = static_cast<int>(c.Rank);
}

void from_json(const nlohmann::ordered_json& j, CardData& c) {
    JsonAsObject(j, "Card");
    // A member left out reads as 0, which no card has, so the saved-game check rejects it.
    std::int32_t suit = 0;
    std::int32_t rank = 0;
    JsonReadInt(j, "Suit", suit);
    JsonReadInt(j, "Rank", rank);
    // Assigned only after both reads, so a throw leaves the card as it was.
    c.Suit = static_cast<Suits>(suit);
    c.Rank = static_cast<Ranks>(rank);
}

}  // namespace engine
