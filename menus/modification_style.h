#pragma once

#include <string>

#include "foundation/sound_manager.h"

namespace menus {

// The look of a customization item: the names of its pictures under the collection's folder.
struct ModificationStyle {
    std::string previewId;  // the item's preview image
};

struct TableStyle : ModificationStyle {
    std::string textureId;            // portrait table image
    std::string textureHorizontalId;  // landscape table image
};

struct FrontsStyle : ModificationStyle {
    std::string atlasId;  // the sheet holding the 52 faces, named by rank and suit letter
};

struct BackStyle : ModificationStyle {
    std::string textureId;  // card-back image
};

struct MusicStyle : ModificationStyle {
    foundation::SoundManager::SoundEvent audio = foundation::SoundManager::SoundEvent::Piano;
};

struct AvatarStyle : ModificationStyle {
    std::string textureId;  // avatar picture
};

}  // namespace menus
