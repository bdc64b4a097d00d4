#pragma once

#include "foundation/base_ui_item.h"
#include "platform/tween.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace foundation {

// A coin that spreads out from where it was spawned, backs away a little from its target, flies
// to it and bursts there.
class UICoinEffect : public BaseUIItem {
public:
    static constexpr float SPAWN_RADIUS = 100.0f;
    static constexpr const char* kCoinSprite = "effect/coin";

    float durationToSet = 1.3f;
    float duration = 1.3f;
    float timeProgressSmalling = 1.45f;
    float backwardsMul = 0.2f;

    // The coin template: an inactive rect under `parent` with the coin icon and a spark burst.
    static UICoinEffect* CreateTemplate(platform::GameObject* parent, float size = 64.0f);

    UICoinEffect* Instantiate(platform::GameObject* parent) const override;

    void Setup_Launch() override;
    void Required_Launch(glm::vec2 endPosition, Callback onTrigger, Callback onComplete) override;

private:
    void ShowIcon(bool show);

    platform::TweenPtr spread_;
};

}  // namespace foundation
