#pragma once

#include "engine/card_skins.h"
#include "platform/weak_ref.h"

namespace menus {

class ModificationsManager;

// The deck's card skins from the customization collections: the current card-front design
// and card back, and their changes.
class ModificationCardSkins : public engine::CardSkins {
public:
    static ModificationCardSkins& Instance();

    // Follows `manager`'s card-front and card-back collections (again only when it is another
    // manager than before).
    void Attach(ModificationsManager* manager);

    int CurrentFrontId() const override;
    platform::SpritePtr FrontSprite(int frontId, const engine::CardData& card) const override;
    int CurrentBackId() const override;
    platform::SpritePtr BackTexture(int backId) const override;

private:
    ModificationsManager* Manager() const;

    platform::WeakRef<ModificationsManager> manager_;
};

}  // namespace menus
