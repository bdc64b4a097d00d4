#pragma once

#include <string>

namespace menus {

// The settings screens' own drawings, painted by code and reached by sprite name.
class SettingsArt {
public:
    // A gear at the sprite's size (white, to be tinted).
    static constexpr const char* kGear = "menusart/gear";

    // Registers the painter (again after the texture registry was cleared).
    static void EnsureRegistered();
};

}  // namespace menus
