/*
 * Finds an item's pictures by joining the folders from Init with a name from its style. Init has
 * to run before the first lookup: a picture once found is kept, and later folder changes do not
 * reach it.
 */
#include "menus/modification_item.h"

#include "menus/skin_resources.h"

namespace menus {

void ModificationItemBase::Init(const std::string& resources, const std::string& previews) {
    resourcesFolder = resources;
    previewFolder = previews;
}

platform::SpritePtr ModificationItemBase::LoadFromResources(const std::string& name) const {
    return SkinResources::Load(SkinResources::Join({resourcesFolder, name}));
}

platform::SpritePtr ModificationItemBase::GetPreviewTexture() {
    // For example, "custom/backs", "Previews" and "999" join to "custom/backs/Previews/999".
    if (!previewTexture_)
        previewTexture_ = SkinResources::Load(
            SkinResources::Join({resourcesFolder, previewFolder, Style().previewId}));
    return previewTexture_;
}

platform::SpritePtr ModificationItemBase::GetPreviewSprite() {
    if (previewSprite_) return previewSprite_;
    platform::SpritePtr texture = GetPreviewTexture();
    if (!texture) return nullptr;
    // Our sprites name their whole picture; the sprite is the texture itself.
    previewSprite_ = texture;
    return previewSprite_;
}

}  // namespace menus
