#pragma once

#include "platform/component.h"

namespace platform {

class GameObject;

// Fades and gates a whole subtree: alpha multiplies down the hierarchy, and a group that is not
// interactable (or does not block raycasts) makes every widget under it so. A group with
// ignoreParentGroups stops the walk upwards. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Product of the alphas of the groups on `object` and its ancestors.
    static float EffectiveAlpha(const GameObject* object);
    // False when a group on `object` or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject* object);
    // False when a group on `object` or an ancestor does not block raycasts.
    static bool AllowsRaycasts(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
