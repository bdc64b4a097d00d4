#pragma once

#include "menus/customization_panel_controller_ui.h"
#include "menus/customization_panel_images_handler.h"
#include "platform/ui/button.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace menus {

// The customization screen's widgets, as the table scene lays them out.
struct CustomizationScreen {
    CustomizationPanelControllerUI* panel = nullptr;
    CustomizationPanelImagesHandler* images = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Button* saveButton = nullptr;  // the avatar grid's: applies the chosen avatar
    platform::GameObject* tabsRoot = nullptr;

    // Builds the screen (hidden) under a canvas of the 1920 x 1080 reference. Call it inside
    // a scene build: the handlers go in when the scene wakes.
    static CustomizationScreen Build(platform::GameObject* canvasRoot);
};

}  // namespace menus
