#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/card_data.h"
#include "menus/modification_item.h"
#include "menus/modification_style.h"

namespace menus {

class TableModificationItem : public ModificationItem<TableStyle> {
public:
    // The original skin (the table view shows its original header with it).
    bool IsOrigin = false;

    // Looked up again on every call; the last result is kept on the item.
    platform::SpritePtr GetVerticalTexture();
    platform::SpritePtr GetHorizontalTexture();
    // The picture `textureId` of the item's folder; null for an empty id.
    platform::SpritePtr GetTexture(const std::string& textureId) const;

    const platform::SpritePtr& lastVertical() const { return vertical_; }
    const platform::SpritePtr& lastHorizontal() const { return horizontal_; }

private:
    platform::SpritePtr vertical_;
    platform::SpritePtr horizontal_;
};

class CardFrontsModificationItem : public ModificationItem<FrontsStyle> {
public:
    struct CardData {
        engine::Suits Suit = engine::Suits::HEARTS;
        engine::Ranks Rank = engine::Ranks::TWO;
        platform::SpritePtr Sprite;
    };

    // The faces of the sheet, read on the first call and kept (also when empty).
    const std::vector<CardData>& GetTextures();
    // The face of one card, or null.
    platform::SpritePtr FaceOf(engine::Suits suit, engine::Ranks rank);

    // The suit letter "C", "S", "D" (any other: HEARTS) and the rank letter "2".."9", "T",
    // "J", "Q", "K", "A" (any other: TWO), either case.
    static engine::Suits MapCardsSuit(const std::string& text);
    static engine::Ranks MapCardsRank(const std::string& text);

private:
    std::optional<std::vector<CardData>> cards_;
};

class CardBackModificationItem : public ModificationItem<BackStyle> {
public:
    // Kept once found; looked up again while missing.
    platform::SpritePtr GetMainTexture();

private:
    platform::SpritePtr main_;
};

class MusicModificationItem : public ModificationItem<MusicStyle> {
public:
    // The track's name ("Silence" for no music).
    std::string Caption() const override;
};

class AvatarModificationItem : public ModificationItem<AvatarStyle> {
public:
    // Kept once found; looked up again while missing.
    platform::SpritePtr GetMainSprite();

private:
    platform::SpritePtr main_;
};

}  // namespace menus
