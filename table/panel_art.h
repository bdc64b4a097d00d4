#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/render/bitmap.h"
#include "platform/ui/color.h"

namespace table {

// The rounded plates of the table's dialogs and buttons, painted by code at the exact size
// they are shown at (a rounded rectangle with an optional rim and a soft top-to-bottom
// shading), reached by sprite name through the texture registry.
class PanelArt {
public:
    static constexpr const char* kPrefix = "panelkit";

    struct Plate {
        glm::ivec2 size{0};
        int radius = 0;
        platform::Color fill = platform::kWhite;
        platform::Color rim = platform::kClear;
        int rimWidth = 0;
        // Lighter at the top, darker at the bottom.
        bool shaded = false;
    };

    // The sprite name of a plate; registers the painter when needed.
    static std::string SpriteName(const Plate& plate);
    // Reads a name made by SpriteName (without the prefix); false when malformed.
    static bool Parse(const std::string& key, Plate& plate);
    // The plate, or an empty bitmap for a bad size.
    static platform::Bitmap Paint(const Plate& plate);

    // Registers the painter with the texture registry (again after the registry was cleared).
    static void EnsureRegistered();
};

}  // namespace table
