#pragma once

#include <memory>

#include "foundation/ads_port.h"
#include "foundation/i_local_singleton.h"
#include "foundation/singleton.h"
#include "menus/modification_collections.h"

namespace menus {

// The table scene's five customization collections. Scene data fills them (FillDefaults gives
// the game's own lists); they are initialised when the manager becomes the instance.
class ModificationsManager : public foundation::Singleton<ModificationsManager>,
                             public foundation::ILocalSingleton {
public:
    TableModificationCollection tableCollection;
    CardFrontsModificationCollection frontsCardCollection;
    CardBackModificationCollection cardBackCollection;
    MusicModificationCollection musicCollection;
    AvatarModificationCollection avatarModification;

    TableModificationCollection& TableCollection() { return tableCollection; }
    CardFrontsModificationCollection& FrontsCardCollection() { return frontsCardCollection; }
    CardBackModificationCollection& CardBackCollection() { return cardBackCollection; }
    MusicModificationCollection& MusicCollection() { return musicCollection; }
    AvatarModificationCollection& AvatarModification() { return avatarModification; }

    // Hands `ads` to every collection (the scene's port to the ads facade).
    void HandAds(const std::shared_ptr<const foundation::AdsPort>& ads);

    // Initialises the collections: table, card fronts, card backs, music, avatars.
    void Init();

    // The game's own items, prefixes and folders.
    void FillDefaults();

protected:
    void OnBecameInstance() override;
};

}  // namespace menus
