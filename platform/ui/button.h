#pragma once

#include "platform/event.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/selectable.h"

namespace platform {

// Raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<>& onClick() { return onClick_; }

    // What a click does; code may call it to press the button as a person would.
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    SceneEvent<> onClick_;
};

}  // namespace platform
