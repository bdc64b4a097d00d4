#pragma once

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/scene_revision.h"
#include "platform/ui/color.h"

namespace platform {

class Canvas;
class RectTransform;

// Base of everything drawn on a canvas (image, raw image, text): a colour tint and whether the
// pointer can hit it. Its area is its RectTransform's rect, with the transform's full rotation
// and scale.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) {
        if (color == color_) return;  // the same tint again changes nothing drawn
        color_ = color;
        SceneRevision::Bump();
    }
    // Only the alpha of the tint.
    void SetAlpha(float alpha) {
        color_.a = alpha;
        SceneRevision::Bump();
    }

    // Whether the pointer can hit this graphic (a hit also blocks everything under it).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // nullptr when its object is not a rect.
    RectTransform* rectTransform() const;
    // Nearest canvas above (or on) its object.
    Canvas* canvas() const;

    // The tint with the alpha of the canvas groups above multiplied in: what is drawn.
    Color EffectiveColor() const;
    // The screen point (pixels) lies inside the rect.
    bool ContainsScreenPoint(glm::vec2 screen) const;

private:
    Color color_ = kWhite;
    bool raycastTarget_ = true;
};

}  // namespace platform
