/*
 * Answers the deck's questions about card faces and backs from the customization collections of
 * the attached manager. Attach links the change events of both collections to this object's own
 * events, and the getters look the manager up again on each call. While there is no live manager,
 * the getters fall back to the CardSkins base.
 */
#include "menus/modification_card_skins.h"

#include "menus/modifications_manager.h"

namespace menus {

ModificationCardSkins& ModificationCardSkins::Instance() {
    static ModificationCardSkins skins;
    return skins;
}

ModificationsManager* ModificationCardSkins::Manager() const {
    return manager_.Get();
}

void ModificationCardSkins::Attach(ModificationsManager* manager) {
    // Attaching the same manager again must do nothing: a second pair of listeners would raise
    // each change twice.
    if (manager == nullptr || manager_.Get() == manager) return;
    manager_ = manager;
    manager->FrontsCardCollection().onCurrentChanged().AddListener(
        [this](int id) { onFrontChanged.Raise(id); });
    manager->CardBackCollection().onCurrentChanged().AddListener(
        [this](int id) { onBackChanged.Raise(id); });
}

int ModificationCardSkins::CurrentFrontId() const {
    ModificationsManager* m = Manager();
    if (m == nullptr) return CardSkins::CurrentFrontId();
    CardFrontsModificationItem* item = m->FrontsCardCollection().GetCurrentItem();
    // Id 0 covers an empty list and a stored id without an item; FrontSprite then resolves 0 by
    // its own fallback.
    return item != nullptr ? item->id : 0;
}

platform::SpritePtr ModificationCardSkins::FrontSprite(int frontId,
                                                       const engine::CardData& card) const {
    ModificationsManager* m = Manager();
    if (m == nullptr) return CardSkins::FrontSprite(frontId, card);
    CardFrontsModificationItem* item = m->FrontsCardCollection().GetItemByID(frontId);
    // An id without an item keeps the first design rather than faceless cards.
    if (item == nullptr && m->FrontsCardCollection().Count() > 0)
        item = &m->FrontsCardCollection().items.front();
    // Null when the collection has no items or the design's sheet lacks this card.
    return item != nullptr ? item->FaceOf(card.Suit, card.Rank) : nullptr;
}

int ModificationCardSkins::CurrentBackId() const {
    ModificationsManager* m = Manager();
    if (m == nullptr) return CardSkins::CurrentBackId();
    CardBackModificationItem* item = m->CardBackCollection().GetCurrentItem();
    return item != nullptr ? item->id : 0;
}

platform::SpritePtr ModificationCardSkins::BackTexture(int backId) const {
    ModificationsManager* m = Manager();
    if (m == nullptr) return CardSkins::BackTexture(backId);
    CardBackModificationItem* item = m->CardBackCollection().GetItemByID(backId);
    // Count is checked first because front() on an empty vector is undefined.
    if (item == nullptr && m->CardBackCollection().Count() > 0)
        item = &m->CardBackCollection().items.front();
    return item != nullptr ? item->GetMainTexture() : nullptr;
}

}  // namespace menus
