#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"
#include "platform/ui/toggle_group.h"

namespace platform {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* group = group_.Get();
    const bool grouped = group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !value && !group->allowSwitchOff()) {
        bool otherOn = false;
        for (Toggle* t : group->GetToggles())
            otherOn = otherOn || (t != this && t->isOn());
        // The group must keep one on: refused, and since nothing changed nothing is reported.
        if (!otherOn) return;
    }
    isOn_ = value;
    UpdateGraphic();
    // The old member's "off" is reported before this one's "on"; by then this one already
    // reads as on, so listeners see a consistent group.
    if (grouped && value) group->NotifyToggleOn(this, notify);
    if (notify && isOn_ == value) onValueChanged_.Invoke(isOn_);
}

void Toggle::ForceOff(bool notify) {
    if (!isOn_) return;
    isOn_ = false;
    UpdateGraphic();
    if (notify) onValueChanged_.Invoke(false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    ToggleGroup* old = group_.Get();
    if (old == group) {
        if (group != nullptr && isActiveAndEnabled()) group->RegisterToggle(this);
        return;
    }
    if (old != nullptr) old->UnregisterToggle(this);
    group_ = group;
    if (group != nullptr && (isActiveAndEnabled() || !awoken())) {
        group->RegisterToggle(this);
        if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(this);
        // Back while on: it is the group's choice now.
        if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
    group_.Reset();
}

}  // namespace platform
