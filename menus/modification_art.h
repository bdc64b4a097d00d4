#pragma once

#include <string>

#include "platform/render/bitmap.h"

namespace menus {

// Paints the customization's own pictures for the renderer (prefix "custom"):
//   "custom/tables/Previews/<design>"  a small table: felt under a header strip
//   "custom/fronts/Previews/<design>"  three fanned faces of the design
//   "custom/backs/Previews/<design>"   one card back
//   "custom/music/Previews/<track>"    a tile with a note and the track's name
//   "custom/avatars/<n>", "custom/avatars/Previews/<n>"  a friendly portrait
//   "custom/ui/lock", "custom/ui/check", "custom/ui/new", "custom/ui/dot"  badges
// Pictures are painted once per name and kept by the renderer.
class ModificationArt {
public:
    static void Register();
    // Whether `path` names one of these pictures (nothing is painted).
    static bool Knows(const std::string& path);
    // The picture of `path` (an empty bitmap when unknown).
    static platform::Bitmap Paint(const std::string& path);
    static platform::Bitmap PaintAvatar(int index, int size);
};

}  // namespace menus
