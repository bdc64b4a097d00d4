/*
 * Pointer clicks and calls from code share one gated path, Press.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::Press() {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    Press();
}

}  // namespace platform
