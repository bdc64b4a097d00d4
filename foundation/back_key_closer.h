#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/weak_ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace foundation {

// Marks a screen or dialog that the back key closes, as a tap on its close (or cancel, or no)
// button would. Of those open, the one opened last goes first; with none open the back key
// opens the quit panel.
class BackKeyCloser : public platform::Component {
public:
    platform::WeakRef<platform::Button> closeButton;

    // The open screen the back key closes now, or null when none is open.
    static BackKeyCloser* Top();
    // Presses its button; false when the button is gone or cannot be pressed now.
    bool Close();

    // Marks `screen` (the object shown and hidden) as closed by `button`.
    static BackKeyCloser* Add(platform::GameObject* screen, platform::Button* button);

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<platform::WeakRef<BackKeyCloser>>& OpenScreens();
};

}  // namespace foundation
