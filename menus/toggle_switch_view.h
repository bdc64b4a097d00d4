#pragma once

#include "platform/component.h"
#include "platform/weak_ref.h"

namespace platform {
class RectTransform;
class Text;
class Toggle;
}  // namespace platform

namespace menus {

// Draws a toggle as a switch: the knob slides to the right while on (the lit track is the
// toggle's own graphic), and the row's caption greys while the toggle is locked.
class ToggleSwitchView : public platform::Component {
public:
    platform::WeakRef<platform::Toggle> toggle;
    platform::WeakRef<platform::RectTransform> knob;
    platform::WeakRef<platform::Text> caption;
    // The knob's distance from the track's centre.
    float travel = 30.0f;

    void LateUpdate() override;
};

}  // namespace menus
