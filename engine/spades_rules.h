#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/book.h"
#include "engine/card_data.h"

namespace engine {

// A game goes on only while both totals stay above this.
inline constexpr int MINIMUM_GAME_SCORES = -200;

// Indexes into `hand` of the cards the seat may play, in hand order. `trickCards` are the
// cards already played to this trick, the leader's first. Follow the led suit when held;
// a leader may not lead a spade before spades are broken unless it holds only spades;
// otherwise any card.
std::vector<int> LegalCardIndexes(const std::vector<CardData>& hand,
                                  const std::vector<CardData>& trickCards, bool spadesBroken);
// The same as card values.
std::vector<CardData> LegalCards(const std::vector<CardData>& hand,
                                 const std::vector<CardData>& trickCards, bool spadesBroken);

// Seat index of the card winning so far: the highest spade, else the highest card of the led
// suit (ace high). None while the leader has not played.
std::optional<int> TryGetWinnerSeat(const std::array<std::optional<CardData>, 4>& playersCards,
                                    int leader);
inline std::optional<int> TryGetWinnerSeat(const Book& book) {
    return TryGetWinnerSeat(book.PlayersCards, book.Leader());
}

// True when `card` is a spade and beats every spade already among `playersCards`
// (the card itself may be among them).
bool IsCardHighestSpadeInTrick(const CardData& card,
                               const std::array<std::optional<CardData>, 4>& playersCards);

}  // namespace engine
