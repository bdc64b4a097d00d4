#pragma once

#include "platform/event.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/selectable.h"
#include "platform/weak_ref.h"

namespace platform {

class Graphic;
class ToggleGroup;

// An on/off switch. onValueChanged reports real changes only: setting the value it already
// has, or a change its group refuses, reports nothing.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Sets the value and reports it when it changed. In a group, turning on turns the group's
    // other toggle off first (its report comes first); turning off the last toggle of a group
    // that does not allow switching off is refused.
    void SetIsOn(bool value);
    // The same without any report, from this toggle or from the group's others.
    void SetIsOnWithoutNotify(bool value);

    SceneEvent<bool>& onValueChanged() { return onValueChanged_; }

    ToggleGroup* group() const { return group_.Get(); }
    // Joins `group` (nullptr: leaves its group). Joining (or coming back active) while on turns
    // the group's other toggles off. Only active toggles are members.
    void SetGroup(ToggleGroup* group);

    // The checkmark shown while on (optional; the drawing reads it).
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    // A click flips the value when interactable.
    void OnPointerClick(const PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    // Off without asking the group (the group itself turns members off).
    void ForceOff(bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    WeakRef<ToggleGroup> group_;
    WeakRef<Graphic> graphic_;
    SceneEvent<bool> onValueChanged_;
};

}  // namespace platform
