#pragma once

#include "platform/component.h"
#include "platform/event.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace table {

// Three quick taps on its button open the hidden configuration panel.
class DebugInfoShowButton : public platform::Component {
public:
    static constexpr float CLICK_TIME_THRESHOLD = 0.5f;

    // Scene data.
    platform::Button* button = nullptr;
    platform::GameObject* debugInfoPanel = nullptr;
    int clickCount = 0;
    float lastClickTime = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

    // One tap at the current game time.
    void HandleClick();
    // One tap at game time `t` (seconds).
    void HandleClickAt(float t);

private:
    platform::Subscription click_;
};

}  // namespace table
