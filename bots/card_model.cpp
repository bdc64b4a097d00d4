/*
 * Converts between engine cards and the chooser's card numbers, and prints a number as text. The
 * pointer overloads turn an absent or unreadable card into an empty result before reaching the one
 * formula in the reference overload.
 */
#include "bots/card_model.h"

#include "bots/engine_cards.h"

namespace bots {

// Ordered as Suit() counts, so the glyph index and the number's block of thirteen agree.
const std::array<std::string_view, 4> CardModel::Suits = {"\u2666", "\u2663", "\u2665", "\u2660"};
const std::array<std::string_view, 13> CardModel::Ranks = {"2", "3",  "4", "5", "6", "7", "8",
                                                           "9", "10", "J", "Q", "K", "A"};

CardModel CardModel::ConvertToCardModel(const engine::CardData& card) {
    // The two of diamonds gives 2 + 13 * 1 - 14 = 1, and the ace of spades 14 + 13 * 4 - 14 = 52.
    return CardModel(static_cast<int>(card.Rank) + 13 * static_cast<int>(card.Suit) - 14);
}

std::optional<CardModel> CardModel::ConvertToCardModel(const engine::CardData* card) {
    if (card == nullptr) return std::nullopt;
    return ConvertToCardModel(*card);
}

std::optional<CardModel> CardModel::ConvertToCardModel(const engine::Card* card) {
    const std::optional<engine::CardData> value = CardValueOf(card);
    if (!value) return std::nullopt;
    return ConvertToCardModel(*value);
}

engine::CardData CardModel::ToCardData() const {
    return engine::CardData(static_cast<engine::Suits>(Suit() + 1),
                            static_cast<engine::Ranks>(Rank()));
}

std::string CardModel::ToString() const {
    std::string text = "[" + std::to_string(Id) + "] ";
    // Only models of real cards are ever printed; anything else shows its number alone.
    if (Id >= 1 && Id <= 52) {
        text += Ranks[(Id - 1) % 13];
        text += Suits[(Id - 1) / 13];
    }
    return text;
}

}  // namespace bots
