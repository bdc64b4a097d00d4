/*
 * Builds the table skins once, in the constructor, from the art designs, keeps the current one by
 * id rather than by position, and names each skin's sprites in the form table/2/portrait.
 */
#include "table/table_collection.h"

#include <string>

#include "foundation/art/table_felt_art.h"

namespace table {

namespace art = foundation::art;

DefaultTableCollection& DefaultTableCollection::Instance() {
    static DefaultTableCollection collection;
    return collection;
}

DefaultTableCollection::DefaultTableCollection() {
    for (const art::TableDesign& design : art::TableDesigns())
        items_.emplace_back(design.id, design.isOrigin);
    if (!items_.empty()) current_ = items_.front().id();
}

platform::SpritePtr DefaultTableCollection::LandscapeSprite(int id) {
    return platform::MakeSprite("table/" + std::to_string(id) + "/landscape");
}

platform::SpritePtr DefaultTableCollection::PortraitSprite(int id) {
    return platform::MakeSprite("table/" + std::to_string(id) + "/portrait");
}

platform::SpritePtr DefaultTableCollection::Item::GetHorizontalTexture() const {
    return LandscapeSprite(id_);
}

platform::SpritePtr DefaultTableCollection::Item::GetVerticalTexture() const {
    return PortraitSprite(id_);
}

const ITableItem* DefaultTableCollection::GetCurrentItem() const {
    return GetItemByID(current_);
}

const ITableItem* DefaultTableCollection::GetItemByID(int id) const {
    for (const Item& item : items_) {
        // The pointer aims into items_, which only the constructor fills, so it stays valid as
        // long as the collection does.
        if (item.id() == id) return &item;
    }
    return nullptr;
}

void DefaultTableCollection::SetCurrent(int id) {
    // Stored before the event, so a listener that calls GetCurrentItem already gets the new skin.
    current_ = id;
    onCurrentChanged_.Invoke(id);
}

}  // namespace table
