/*
 * Searches from an element upwards for a Canvas and resolves a nested one to its root; a null
 * element, or one without an object, gives null before the search.
 */
#include "foundation/types_extensions.h"

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/canvas.h"

namespace foundation {

platform::Canvas* TypesExtensions::GetRootCanvas(platform::RectTransform* rectTransform) {
    if (rectTransform == nullptr || rectTransform->gameObject() == nullptr) return nullptr;
    platform::Canvas* nearest =
        rectTransform->gameObject()->GetComponentInParent<platform::Canvas>(true);
    if (nearest == nullptr) return nullptr;
    return nearest->isRootCanvas() ? nearest : nearest->rootCanvas();
}

}  // namespace foundation
