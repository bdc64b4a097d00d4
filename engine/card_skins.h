#pragma once

#include "engine/card_data.h"
#include "platform/event.h"
#include "platform/ui/sprite.h"

namespace engine {

// Where the deck takes its card skins from: the current card-front design (its id and its 52
// faces) and the current card back. The customization collections replace the built-in source,
// which names every picture after its design so the renderer can paint it.
class CardSkins {
public:
    virtual ~CardSkins() = default;

    virtual int CurrentFrontId() const { return 0; }
    // The face of `card` in the front design `frontId`; null when the design has none.
    virtual platform::SpritePtr FrontSprite(int frontId, const CardData& card) const;
    virtual int CurrentBackId() const { return 0; }
    virtual platform::SpritePtr BackTexture(int backId) const;

    // Raised with the new item's id when the player picks another design.
    platform::Event<int> onFrontChanged;
    platform::Event<int> onBackChanged;

    // The source in use: the installed one, else the built-in one.
    static CardSkins& Current();
    // Observed, not owned; nullptr restores the built-in source.
    static void SetCurrent(CardSkins* skins);
};

}  // namespace engine
