/*
 * Fills each customization collection with its items: ids, coin thresholds and picture names.
 * Tables, fronts and backs follow the design lists of the art code, while music and avatars are
 * laid out here. Each filler sets the prefix and folder, empties the list and rebuilds it, so
 * filling again adds no duplicates. The new items do not have their folders yet, so the
 * collection's Init must run afterwards.
 */
#include "menus/modifications_catalog.h"

#include <array>
#include <string>

#include "foundation/art/card_back_art.h"
#include "foundation/art/card_face_art.h"
#include "foundation/art/table_felt_art.h"
#include "menus/skin_resources.h"

namespace menus {

namespace {

using SE = foundation::SoundManager::SoundEvent;

// Coins needed by the n-th item of a list: free first, then rising ever more steeply.
constexpr std::array<int, 8> kTableCoins = {0, 5, 12, 24, 40, 60, 85, 115};
constexpr std::array<int, 8> kFrontCoins = {0, 6, 16, 30, 48, 70, 95, 125};
constexpr std::array<int, 8> kBackCoins = {0, 3, 8, 15, 24, 36, 50, 68};

// Inside the table the price is read directly: index 2 of the tables costs 12. Past the end it is
// the last price plus 30 per index, so index 8 of the tables gives 115 + 240 = 355.
int CoinsAt(const std::array<int, 8>& table, std::size_t index) {
    return index < table.size() ? table[index] : table.back() + 30 * static_cast<int>(index);
}

}  // namespace

void ModificationsCatalog::FillTables(TableModificationCollection& collection) {
    // The prefix is part of the preference key, here "CURRENT_table", so it must differ between
    // collections, and changing it would lose the player's stored choice.
    collection._ppItemPrefix = "table";
    collection._resourcesFolder = "custom/tables";
    collection.items.clear();
    std::size_t index = 0;
    for (const foundation::art::TableDesign& design : foundation::art::TableDesigns()) {
        TableModificationItem item;
        const std::string id = std::to_string(design.id);
        item.id = design.id;
        // The price follows the place in the design list and not the design's id, so reordering
        // the designs changes what they cost.
        item.countWinForOpen = CoinsAt(kTableCoins, index++);
        item.IsOrigin = design.isOrigin;
        item.value.previewId = id;
        // Design 3 gets the names "3/portrait" and "3/landscape", one picture for each
        // orientation, beside its preview "3".
        item.value.textureId = id + "/portrait";
        item.value.textureHorizontalId = id + "/landscape";
        collection.items.push_back(std::move(item));
    }
}

void ModificationsCatalog::FillFronts(CardFrontsModificationCollection& collection) {
    collection._ppItemPrefix = "fronts";
    collection._resourcesFolder = "custom/fronts";
    collection.items.clear();
    std::size_t index = 0;
    for (const foundation::art::FrontDesign& design : foundation::art::FrontDesigns()) {
        CardFrontsModificationItem item;
        item.id = design.id;
        item.countWinForOpen = CoinsAt(kFrontCoins, index++);
        item.value.previewId = std::to_string(design.id);
        // The same name serves twice: as the preview in the previews folder and as the sheet that
        // GetTextures joins to the collection's folder.
        item.value.atlasId = std::to_string(design.id);
        collection.items.push_back(std::move(item));
    }
}

void ModificationsCatalog::FillBacks(CardBackModificationCollection& collection) {
    collection._ppItemPrefix = "backs";
    collection._resourcesFolder = "custom/backs";
    collection.items.clear();
    std::size_t index = 0;
    for (const foundation::art::BackDesign& design : foundation::art::BackDesigns()) {
        CardBackModificationItem item;
        item.id = design.id;
        item.countWinForOpen = CoinsAt(kBackCoins, index++);
        item.value.previewId = std::to_string(design.id);
        // Preview and full picture share the name and are told apart by their folder.
        item.value.textureId = std::to_string(design.id);
        collection.items.push_back(std::move(item));
    }
}

void ModificationsCatalog::FillMusic(MusicModificationCollection& collection) {
    collection._ppItemPrefix = "music";
    collection._resourcesFolder = "custom/music";
    collection.items.clear();
    // The ids are stored as the player's choice, so a track must keep its id even if the order
    // changes. Piano is free and has id 0, which makes it both the default and the fallback of
    // CheckMigrate.
    struct Track {
        int id;
        SE audio;
        int coins;
    };
    // Silence is always there for whoever wants none.
    const Track tracks[] = {
        {0, SE::Piano, 0}, {1, SE::Jazz, 4}, {2, SE::Relax, 10}, {3, SE::NoMusic, 0}};
    for (const Track& track : tracks) {
        MusicModificationItem item;
        item.id = track.id;
        item.countWinForOpen = track.coins;
        item.value.audio = track.audio;
        item.value.previewId = foundation::SoundManager::EventName(track.audio);
        collection.items.push_back(std::move(item));
    }
}

void ModificationsCatalog::FillAvatars(AvatarModificationCollection& collection) {
    collection._ppItemPrefix = "avatar";
    collection._resourcesFolder = "custom/avatars";
    collection.items.clear();
    for (int i = 0; i < SkinResources::kAvatarCount; ++i) {
        AvatarModificationItem item;
        item.id = i;
        // Eight to start with, then one more every few games.
        item.countWinForOpen = i < 8 ? 0 : (i - 7) * 3;
        item.value.previewId = std::to_string(i);
        item.value.textureId = std::to_string(i);
        collection.items.push_back(std::move(item));
    }
}

}  // namespace menus
