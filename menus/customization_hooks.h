#pragma once

namespace menus {

// Connects the customization collections to the parts that use the current items: the deck's
// card skins, the table background, the music and the first card back of the first launch.
// Each reads the live ModificationsManager when there is one, else the stored choices.
// Safe to call again.
void InstallCustomizationHooks();

}  // namespace menus
