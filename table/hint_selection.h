#pragma once

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/weak_ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// The glowing outline drawn beneath a hinted card.
class HintSelection : public platform::Component {
public:
    static constexpr const char* kGlowSprite = "effect/hint_glow";

    platform::WeakRef<platform::RectTransform> rect;

    // The standard highlight under `parent`: stretched over the parent's rect and `glow` units
    // beyond it on every side.
    static HintSelection* CreateDefault(platform::GameObject* parent, float glow = 14.0f);

    void Awake() override;
};

}  // namespace table
