#pragma once

#include "platform/component.h"

namespace platform {

// Base of the widgets a person operates (button, toggle, input field, scroll view).
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    // Its own flag, every canvas group above allowing interaction, and active and enabled.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace platform
