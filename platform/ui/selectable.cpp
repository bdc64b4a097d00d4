/*
 * Combines the widget's own flag, its active state and the canvas groups' permission.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace platform
