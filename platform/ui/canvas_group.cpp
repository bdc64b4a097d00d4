/*
 * Combines the groups on an object and its ancestors into one alpha or one yes-or-no answer. The
 * three queries share one upward walk and differ only in what they do at each group and whether
 * they stop early. Nothing is cached, so a query reads the hierarchy as it is now.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/scene_revision.h"

namespace platform {

namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents; `visit`
// returns false to stop early.
template <class F>
void ForEachGroup(const GameObject* object, F visit) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Noted rather than acted on, so the other groups on this same object still count;
            // only the ancestors are cut off.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    SceneRevision::Bump();
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // The walk ends at the first refusal, so a group higher up cannot turn the answer back to
        // true.
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts();
        return allowed;
    });
    return allowed;
}

}  // namespace platform
