/*
 * Mirrors whether any modal shade is showing onto the control's own canvas group, recomputing all
 * three of the group's settings together each time.
 */
#include "platform/ui/hidden_under_dialogs.h"

#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/modal_shade.h"

namespace platform {

void HiddenUnderDialogs::Awake() {
    group_ = gameObject()->AddComponent<CanvasGroup>();
}

void HiddenUnderDialogs::OnEnable() {
    changed_ = ModalShade::Changed().Subscribe(this, &HiddenUnderDialogs::Apply);
    // Picks up a shade that is already showing, so a control made under a dialog starts hidden.
    Apply();
}

void HiddenUnderDialogs::OnDisable() {
    changed_.Reset();
}

void HiddenUnderDialogs::Apply() {
    CanvasGroup* group = group_.Get();
    if (group == nullptr) return;
    const bool hidden = ModalShade::AnyShown();
    group->SetAlpha(hidden ? 0.0f : 1.0f);
    group->SetInteractable(!hidden);
    group->SetBlocksRaycasts(!hidden);
}

}  // namespace platform
