#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace menus {

// The built-in pictures of the customization items, all under "custom/":
//   "custom/tables/<design>/portrait|landscape"  the table felts (the table's own art)
//   "custom/fronts/<design>"                    a sheet of 52 faces named "AS", "TD", "2C"...
//   "custom/backs/<design>"                     a card back (the deck's own art)
//   "custom/avatars/<n>"                        an avatar portrait
//   "custom/<kind>/Previews/<id>"               the previews of the customization cells
// Looking a picture up paints nothing: the renderer paints it when it is first drawn.
class SkinResources {
public:
    struct SheetSprite {
        std::string name;
        platform::SpritePtr sprite;
    };

    // The picture at `path`, or null when there is none.
    static platform::SpritePtr Load(const std::string& path);
    // Every sprite of the sheet at `path` (empty when there is no such sheet).
    static std::vector<SheetSprite> LoadSheet(const std::string& path);
    // The parts joined with "/", empty parts left out.
    static std::string Join(std::initializer_list<std::string> parts);

    // How many avatar portraits there are.
    static constexpr int kAvatarCount = 28;
};

}  // namespace menus
