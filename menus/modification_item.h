#pragma once

#include <cstdint>
#include <string>

#include "menus/modification_style.h"
#include "platform/ui/sprite.h"

namespace menus {

// What every customization item has, whatever its style.
class ModificationItemBase {
public:
    virtual ~ModificationItemBase() = default;

    std::int32_t id = 0;
    // Coins needed to unlock; 0 or less: never locked.
    std::int32_t countWinForOpen = 0;
    std::string previewFolder;
    std::string resourcesFolder;

    bool IsLock() const { return countWinForOpen > 0; }
    virtual const ModificationStyle& Style() const = 0;
    // The name its cell shows under the preview; none where the preview says it all.
    virtual std::string Caption() const { return {}; }

    // Takes the folders of the owning collection.
    void Init(const std::string& resources, const std::string& previews);

    // Kept once found; looked up again while missing.
    platform::SpritePtr GetPreviewTexture();
    // The sprite over the whole preview (centre pivot); kept once built.
    platform::SpritePtr GetPreviewSprite();

protected:
    platform::SpritePtr LoadFromResources(const std::string& name) const;

private:
    platform::SpritePtr previewTexture_;
    platform::SpritePtr previewSprite_;
};

template <class S>
class ModificationItem : public ModificationItemBase {
public:
    using StyleType = S;
    S value;
    const ModificationStyle& Style() const override { return value; }
};

}  // namespace menus
