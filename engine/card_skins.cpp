#include "engine/card_skins.h"

#include <string>

namespace engine {

namespace {

CardSkins*& Installed() {
    static CardSkins* skins = nullptr;
    return skins;
}

}  // namespace

platform::SpritePtr CardSkins::FrontSprite(int frontId, const CardData& card) const {
    const std::string text = card.ToString();
    // A record outside the 52 has no face (its text lacks a suit or a rank).
    if (SuitToString(card.Suit).empty() || RankToString(card.Rank).empty()) return nullptr;
    return platform::MakeSprite("card_front/" + std::to_string(frontId) + "/" + text);
}

platform::SpritePtr CardSkins::BackTexture(int backId) const {
    return platform::MakeSprite("card_back/" + std::to_string(backId));
}

CardSkins& CardSkins::Current() {
    static CardSkins builtIn;
    return Installed() != nullptr ? *Installed() : builtIn;
}

void CardSkins::SetCurrent(CardSkins* skins) {
    Installed() = skins;
}

}  // namespace engine
