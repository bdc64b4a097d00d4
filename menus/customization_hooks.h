#pragma once

namespace menus {

// Connects the customization collections to the parts that use the current items: the deck's
// card skins, the table background and the music. Each reads the live ModificationsManager when
// there is one, else the stored choices. Safe to call again.
void InstallCustomizationHooks();

// Makes card back `index` current: on the live card-back collection, else on the stored choice
// (the app shell sets the first card back of the first launch before the table exists).
void SetCurrentCardBack(int index, bool showInterstitial);

}  // namespace menus
