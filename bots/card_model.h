#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/card_data.h"

namespace engine {
class Card;
}

namespace bots {

// A card as the chooser sees it: a number from 1 (two of diamonds) to 52 (ace of spades).
// Made on demand from the engine's cards and thrown away after each choice. Deliberately no
// equality: rules compare rank and suit (or Id).
class CardModel {
public:
    static const std::array<std::string_view, 4> Suits;   // glyphs by suit index
    static const std::array<std::string_view, 13> Ranks;  // "2" .. "A" by rank index

    CardModel() = default;
    explicit CardModel(int id) : Id(id) {}

    int Id = 0;

    // 2 (two) to 14 (ace), like the engine's Ranks.
    int Rank() const { return (Id - 1) % 13 + 2; }
    // 0 diamonds, 1 clubs, 2 hearts, 3 spades: the engine's Suits value minus one.
    int Suit() const { return (Id - 1) / 13; }

    // None for an absent card.
    static std::optional<CardModel> ConvertToCardModel(const engine::CardData* card);
    static CardModel ConvertToCardModel(const engine::CardData& card);
    // None for an absent card or while no card reader is installed (see engine_cards.h).
    static std::optional<CardModel> ConvertToCardModel(const engine::Card* card);

    // The engine value of this model.
    engine::CardData ToCardData() const;

    // "[52] A♠".
    std::string ToString() const;
};

}  // namespace bots
