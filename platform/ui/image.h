#pragma once

#include "platform/rect.h"
#include "platform/scene_revision.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace platform {

// Shows a sprite tinted by its colour, optionally only a filled share of it.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        sprite_ = std::move(sprite);
        SceneRevision::Bump();
    }

    Type type() const { return type_; }
    void SetType(Type type) {
        type_ = type;
        SceneRevision::Bump();
    }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) {
        fillMethod_ = method;
        SceneRevision::Bump();
    }
    // Share shown when Filled, 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Start of the fill: for Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360
    // 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) {
        fillOrigin_ = origin;
        SceneRevision::Bump();
    }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) {
        fillClockwise_ = clockwise;
        SceneRevision::Bump();
    }

    // Draw the sprite at its own proportions, fitted and centred in the rect.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) {
        preserveAspect_ = preserve;
        SceneRevision::Bump();
    }

    // Sizes the rect to the sprite's pixel size (when known).
    void SetNativeSize();
    // The area drawn, in the rect's local space: the rect, or with preserveAspect the largest
    // centred box of the sprite's proportions.
    Rect DrawRect() const;

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace platform
