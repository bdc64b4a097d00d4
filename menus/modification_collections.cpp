/*
 * Lets the table background read the table collection through the table interfaces without copying
 * its items. The collection owns one CollectionView, which hands out ItemViews that hold only the
 * owner and an id. Each request for a texture or the origin flag goes back through the owner to
 * the live item, and all views depend on the owner staying alive.
 */
#include "menus/modification_collections.h"

namespace menus {

// The table background's view of one item, found again by id on every call (the item list
// may be changed by scene data after the view was made).
class TableModificationCollection::ItemView : public table::ITableItem {
public:
    ItemView(TableModificationCollection* owner, int id) : owner_(owner), id_(id) {}
    int id() const override { return id_; }
    platform::SpritePtr GetHorizontalTexture() const override {
        TableModificationItem* item = owner_->GetItemByID(id_);
        return item != nullptr ? item->GetHorizontalTexture() : nullptr;
    }
    platform::SpritePtr GetVerticalTexture() const override {
        TableModificationItem* item = owner_->GetItemByID(id_);
        return item != nullptr ? item->GetVerticalTexture() : nullptr;
    }
    bool IsOrigin() const override {
        TableModificationItem* item = owner_->GetItemByID(id_);
        return item != nullptr && item->IsOrigin;
    }

private:
    TableModificationCollection* owner_;
    int id_;
};

class TableModificationCollection::CollectionView : public table::ITableCollection {
public:
    explicit CollectionView(TableModificationCollection* owner) : owner_(owner) {}

    const table::ITableItem* GetCurrentItem() const override {
        // This can write a preference: with no choice stored yet, the owner stores its first
        // item's id.
        TableModificationItem* item = owner_->GetCurrentItem();
        return item != nullptr ? View(item->id) : nullptr;
    }
    const table::ITableItem* GetItemByID(int id) const override {
        // The item is checked before the view, so an id that has left the list gives null even if
        // its view still exists.
        return owner_->GetItemByID(id) != nullptr ? View(id) : nullptr;
    }
    platform::SceneEvent<int>& onCurrentChanged() override { return owner_->onCurrentChanged(); }

private:
    const ItemView* View(int id) const {
        auto it = views_.find(id);
        // Map nodes do not move when others are added, so pointers handed out earlier stay valid.
        if (it == views_.end()) it = views_.emplace(id, ItemView(owner_, id)).first;
        return &it->second;
    }

    TableModificationCollection* owner_;
    // Mutable because the const getters create views on demand.
    mutable std::map<int, ItemView> views_;
};

TableModificationCollection::TableModificationCollection()
    : tableView_(std::make_unique<CollectionView>(this)) {}

TableModificationCollection::~TableModificationCollection() = default;

table::ITableCollection& TableModificationCollection::AsTableCollection() {
    return *tableView_;
}

}  // namespace menus
