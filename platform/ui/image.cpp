/*
 * Limits the fill share to 0..1, sizes a rect to its sprite and works out the box an image is
 * drawn in, leaving the rect unchanged when the sprite has no usable size.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/rect_transform.h"
#include "platform/scene_revision.h"

namespace platform {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    SceneRevision::Bump();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || sprite_ == nullptr || sprite_->size.x <= 0 || sprite_->size.y <= 0) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size.y);
}

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return Rect{};
    Rect r = rt->rect();
    // Also keeps zero sizes away from the divisions below.
    if (!preserveAspect_ || sprite_ == nullptr || sprite_->size.x <= 0 || sprite_->size.y <= 0 ||
        r.width <= 0 || r.height <= 0) {
        return r;
    }
    float spriteRatio = sprite_->size.x / sprite_->size.y;
    float rectRatio = r.width / r.height;
    Rect fitted = r;
    // A 200 x 100 sprite in a 100 x 100 rect has ratio 2 against 1: full width, height 50, moved
    // up by 25.
    if (spriteRatio > rectRatio) {
        fitted.height = r.width / spriteRatio;
        fitted.y = r.y + (r.height - fitted.height) * 0.5f;
    } else {
        fitted.width = r.height * spriteRatio;
        fitted.x = r.x + (r.width - fitted.width) * 0.5f;
    }
    return fitted;
}

}  // namespace platform
