#pragma once

#include "platform/weak_ref.h"

namespace foundation {
class SoundManager;
}  // namespace foundation

namespace table {
class TableController;
}  // namespace table

namespace menus {

class ModificationsManager;

// Connects the customization collections to the program-wide part that uses the current items:
// the deck's card skins, which read the live ModificationsManager when there is one, else the
// stored choices. Safe to call again.
void InstallCustomizationHooks();

// Makes card back `index` current: on the live card-back collection, else on the stored choice
// (the app shell sets the first card back of the first launch before the table exists).
void SetCurrentCardBack(int index, bool showInterstitial);

// The table scene's own links, made by the scene that builds the table with the collections it
// holds. While `manager` lives they read its collections; once it is gone the default table
// skins and the game's own music list with the stored choice serve, so a part kept across loads
// never reaches a destroyed collection.
void ConnectTableSkins(table::TableController& background,
                       platform::WeakRef<ModificationsManager> manager);
void ConnectMusic(foundation::SoundManager& sound, platform::WeakRef<ModificationsManager> manager);

}  // namespace menus
