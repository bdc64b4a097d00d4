/*
 * Finds the pictures, card faces and captions behind each kind of customization item. Names from
 * the item's style are looked up in the folders it got from its collection's Init, so that call
 * must come before any lookup. Tables repeat the lookup on each request, backs and avatars stop
 * once a picture is found, and card fronts read their sheet a single time.
 */
#include "menus/modification_items.h"

#include <cctype>

#include "menus/skin_resources.h"

namespace menus {

platform::SpritePtr TableModificationItem::GetTexture(const std::string& textureId) const {
    if (textureId.empty()) return nullptr;
    return LoadFromResources(textureId);
}

platform::SpritePtr TableModificationItem::GetVerticalTexture() {
    // The kept result is replaced even by null, so lastVertical mirrors the latest lookup and not
    // the last success.
    vertical_ = GetTexture(value.textureId);
    return vertical_;
}

platform::SpritePtr TableModificationItem::GetHorizontalTexture() {
    horizontal_ = GetTexture(value.textureHorizontalId);
    return horizontal_;
}

engine::Suits CardFrontsModificationItem::MapCardsSuit(const std::string& text) {
    const char c = text.empty()
                       ? '\0'
                       : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    switch (c) {
        case 'C':
            return engine::Suits::CLUBS;
        case 'S':
            return engine::Suits::SPADES;
        case 'D':
            return engine::Suits::DIAMONDS;
        default:
            return engine::Suits::HEARTS;
    }
}

engine::Ranks CardFrontsModificationItem::MapCardsRank(const std::string& text) {
    const char c = text.empty()
                       ? '\0'
                       : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    // The digit becomes the enum value itself, '7' giving 7, so TWO to NINE must keep the values 2
    // to 9.
    if (c >= '2' && c <= '9') return static_cast<engine::Ranks>(c - '0');
    switch (c) {
        case 'T':
            return engine::Ranks::TEN;
        case 'J':
            return engine::Ranks::JACK;
        case 'Q':
            return engine::Ranks::QUEEN;
        case 'K':
            return engine::Ranks::KING;
        case 'A':
            return engine::Ranks::ACE;
        default:
            return engine::Ranks::TWO;
    }
}

const std::vector<CardFrontsModificationItem::CardData>& CardFrontsModificationItem::GetTextures() {
    if (cards_) return *cards_;
    // The list exists before the sheet is read, so an empty result is kept too: a call made before
    // the folder is set would leave this item without faces for good.
    cards_.emplace();
    for (const SkinResources::SheetSprite& entry :
         SkinResources::LoadSheet(SkinResources::Join({resourcesFolder, value.atlasId}))) {
        // A face is named by rank, then suit: "TH" splits into "T" and "H", the ten of hearts. A
        // longer name such as "10H" is skipped.
        if (entry.name.size() != 2) continue;
        cards_->push_back(CardData{MapCardsSuit(entry.name.substr(1, 1)),
                                   MapCardsRank(entry.name.substr(0, 1)), entry.sprite});
    }
    return *cards_;
}

// The first match in sheet order wins if a face occurs twice.
platform::SpritePtr CardFrontsModificationItem::FaceOf(engine::Suits suit, engine::Ranks rank) {
    for (const CardData& card : GetTextures())
        if (card.Suit == suit && card.Rank == rank) return card.Sprite;
    return nullptr;
}

platform::SpritePtr CardBackModificationItem::GetMainTexture() {
    if (!main_) main_ = LoadFromResources(value.textureId);
    return main_;
}

platform::SpritePtr AvatarModificationItem::GetMainSprite() {
    if (!main_) main_ = LoadFromResources(value.textureId);
    return main_;
}

std::string MusicModificationItem::Caption() const {
    using SE = foundation::SoundManager::SoundEvent;
    // Just the shown text differs for silence; the catalog still names its preview by EventName.
    return value.audio == SE::NoMusic ? "Silence"
                                      : foundation::SoundManager::EventName(value.audio);
}

}  // namespace menus
