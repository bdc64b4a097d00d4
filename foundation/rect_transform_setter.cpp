/*
 * Finds the rect on demand and caches it weakly; both setters go through Target, which searches
 * again if the rect has gone, and do nothing when there is none.
 */
#include "foundation/rect_transform_setter.h"

#include "platform/game_object.h"

namespace foundation {

void RectTransformSetter::Awake() {
    Target();
}

platform::RectTransform* RectTransformSetter::Target() {
    if (rectTransform.Get() == nullptr)
        rectTransform = gameObject()->GetComponentInChildren<platform::RectTransform>(true);
    return rectTransform.Get();
}

void RectTransformSetter::SetHeight(float height) {
    platform::RectTransform* rect = Target();
    if (rect == nullptr) return;
    // Starting from the current size leaves the width unchanged.
    glm::vec2 size = rect->sizeDelta();
    size.y = height;
    rect->SetSizeDelta(size);
}

void RectTransformSetter::SetY(float y) {
    platform::RectTransform* rect = Target();
    if (rect == nullptr) return;
    glm::vec3 pos = rect->localPosition();
    pos.y = y;
    rect->SetLocalPosition(pos);
}

}  // namespace foundation
