/*
 * Binds the generic collection to each kind of item. Only two kinds add behaviour: tables own an
 * adapter for the table background, and avatars switch the interstitial off.
 */
#pragma once

#include <map>
#include <memory>

#include "menus/modification_collection.h"
#include "menus/modification_items.h"
#include "table/table_collection.h"

namespace menus {

class TableModificationCollection : public ModificationCollection<TableModificationItem> {
public:
    TableModificationCollection();
    // Defined in the .cpp file, because unique_ptr can delete CollectionView only where that type
    // is complete.
    ~TableModificationCollection() override;

    // The collection as the table background reads it.
    table::ITableCollection& AsTableCollection();

private:
    class ItemView;
    class CollectionView;
    // Points back to this collection, which can be neither copied nor moved, so the pointer keeps
    // its target.
    std::unique_ptr<CollectionView> tableView_;
};

class CardFrontsModificationCollection : public ModificationCollection<CardFrontsModificationItem> {
};

class CardBackModificationCollection : public ModificationCollection<CardBackModificationItem> {};

class MusicModificationCollection : public ModificationCollection<MusicModificationItem> {};

class AvatarModificationCollection : public ModificationCollection<AvatarModificationItem> {
public:
    // Choosing an avatar never shows an interstitial.
    bool IsAds() const override { return false; }
};

}  // namespace menus
