#pragma once

#include "platform/rect.h"
#include "platform/scene_revision.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace platform {

// Shows a whole texture (or the part given by uvRect) stretched over its rect.
class RawImage : public Graphic {
public:
    const SpritePtr& texture() const { return texture_; }
    void SetTexture(SpritePtr texture) {
        texture_ = std::move(texture);
        SceneRevision::Bump();
    }
    // Part of the texture shown, in 0..1 texture coordinates.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) {
        uvRect_ = uv;
        SceneRevision::Bump();
    }

private:
    SpritePtr texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
