#include "menus/customization_hooks.h"

#include "foundation/sound_manager.h"
#include "menus/modification_card_skins.h"
#include "menus/modifications_catalog.h"
#include "menus/modifications_manager.h"
#include "platform/log.h"
#include "table/table_controller.h"

namespace menus {

namespace {

using SE = foundation::SoundManager::SoundEvent;

// The music collection in use: the manager's while it lives, else the game's own list with the
// stored choice.
template <class F>
auto WithMusic(const platform::WeakRef<ModificationsManager>& manager, F f) {
    if (ModificationsManager* m = manager.Get()) return f(m->MusicCollection());
    MusicModificationCollection standIn;
    ModificationsCatalog::FillMusic(standIn);
    standIn.Init();
    return f(standIn);
}

}  // namespace

void ConnectTableSkins(table::TableController& background,
                       platform::WeakRef<ModificationsManager> manager) {
    background.collectionSource = [manager]() -> table::ITableCollection* {
        if (ModificationsManager* m = manager.Get())
            return &m->TableCollection().AsTableCollection();
        return &table::DefaultTableCollection::Instance();
    };
}

void ConnectMusic(foundation::SoundManager& sound,
                  platform::WeakRef<ModificationsManager> manager) {
    // The table always starts on the collection's third track; the player's choice plays once
    // they pick it.
    sound.startMusic = [manager]() -> std::optional<SE> {
        return WithMusic(manager, [](MusicModificationCollection& music) -> std::optional<SE> {
            constexpr std::size_t kStartTrack = 2;
            if (music.Count() <= kStartTrack) {
                platform::Log::Error("[SoundManager] The music collection has no third item");
                return std::nullopt;
            }
            return music.Items()[kStartTrack].value.audio;
        });
    };
    sound.musicOfItem = [manager](int id) -> std::optional<SE> {
        return WithMusic(manager, [id](MusicModificationCollection& music) -> std::optional<SE> {
            MusicModificationItem* item = music.GetItemByID(id);
            if (item == nullptr) return std::nullopt;
            return item->value.audio;
        });
    };
}

void InstallCustomizationHooks() {
    engine::CardSkins::SetCurrent(&ModificationCardSkins::Instance());
}

void SetCurrentCardBack(int index, bool showInterstitial) {
    if (ModificationsManager* m = ModificationsManager::Existing()) {
        m->CardBackCollection().SetCurrent(index, showInterstitial);
        return;
    }
    // Before the table scene: the choice is stored for the collection to find.
    CardBackModificationCollection standIn;
    ModificationsCatalog::FillBacks(standIn);
    standIn.SetCurrent(index, showInterstitial);
}

}  // namespace menus
