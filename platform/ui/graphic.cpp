#include "platform/ui/graphic.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace platform {

RectTransform* Graphic::rectTransform() const {
    return gameObject() != nullptr ? gameObject()->rectTransform() : nullptr;
}

Canvas* Graphic::canvas() const {
    return gameObject() != nullptr ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}

Color Graphic::EffectiveColor() const {
    Color c = color_;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

bool Graphic::ContainsScreenPoint(glm::vec2 screen) const {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return false;
    // Orthographic view along z: cut the view ray through the point with the rect's plane, so a
    // rect turned about x or y (a card mid-flip) is hit where it is seen.
    glm::mat4 toLocal = rt->worldToLocalMatrix();
    glm::vec4 origin = toLocal * glm::vec4(screen, 0.0f, 1.0f);
    glm::vec4 dir = toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f);
    if (std::abs(dir.z) < 1e-6f) return false;  // seen edge-on
    glm::vec4 local = origin - dir * (origin.z / dir.z);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    return rt->rect().Contains(glm::vec2(local));
}

}  // namespace platform
