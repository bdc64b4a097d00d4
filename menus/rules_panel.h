#pragma once

#include "platform/component.h"
#include "platform/weak_ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace menus {

// The rules of the game as this table plays them, opened from the settings screen.
class RulesPanel : public platform::Component {
public:
    static constexpr int kSortingOrder = 70;

    platform::WeakRef<platform::Button> closeButton;

    // A hidden full-screen panel over everything under `canvasRoot`.
    static RulesPanel* Create(platform::GameObject* canvasRoot);
};

}  // namespace menus
