#pragma once

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace menus {

// The gear in the table's top-right corner that opens the settings screen, drawn like the
// score display in the opposite corner.
class SettingsButton {
public:
    static constexpr const char* kName = "SettingsButton";

    static platform::Button* Create(platform::GameObject* canvasRoot);
};

}  // namespace menus
