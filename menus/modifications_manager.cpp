/*
 * Forwards every setup step to the five customization collections, one call for each. Becoming the
 * instance triggers Init, so whatever Init is to work on has to be in the collections by then. A
 * further collection needs its line in HandAds, Init and FillDefaults alike.
 */
#include "menus/modifications_manager.h"

#include "menus/modifications_catalog.h"

namespace menus {

void ModificationsManager::OnBecameInstance() {
    Init();
}

void ModificationsManager::HandAds(const std::shared_ptr<const foundation::AdsPort>& ads) {
    tableCollection.ads = ads;
    frontsCardCollection.ads = ads;
    cardBackCollection.ads = ads;
    musicCollection.ads = ads;
    avatarModification.ads = ads;
}

void ModificationsManager::Init() {
    tableCollection.Init();
    frontsCardCollection.Init();
    cardBackCollection.Init();
    musicCollection.Init();
    avatarModification.Init();
}

void ModificationsManager::FillDefaults() {
    ModificationsCatalog::FillTables(tableCollection);
    ModificationsCatalog::FillFronts(frontsCardCollection);
    ModificationsCatalog::FillBacks(cardBackCollection);
    ModificationsCatalog::FillMusic(musicCollection);
    ModificationsCatalog::FillAvatars(avatarModification);
}

}  // namespace menus
