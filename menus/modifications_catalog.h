#pragma once

#include "menus/modification_collections.h"

namespace menus {

// The game's own customization items: what each collection lists, its prefix and folders, and
// the coins each item needs (the first item of every collection is free; a won game brings 3
// coins, a lost one 1).
class ModificationsCatalog {
public:
    static void FillTables(TableModificationCollection& collection);
    static void FillFronts(CardFrontsModificationCollection& collection);
    static void FillBacks(CardBackModificationCollection& collection);
    static void FillMusic(MusicModificationCollection& collection);
    static void FillAvatars(AvatarModificationCollection& collection);
};

}  // namespace menus
