/*
 * Holds the member list and enforces that turning one toggle on turns the others off. Toggles add
 * and remove themselves as they are enabled, disabled or regrouped. Toggle::Set calls
 * NotifyToggleOn, which switches the others through ForceOff, so they do not ask the group again.
 * The list holds plain pointers, so a toggle has to unregister before it goes away.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace platform {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) return;
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.push_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_) {
        if (t->isOn()) on.push_back(t);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A toggle that is not a member leaves the group untouched.
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) return;
    // A copy: a report may make a listener change the membership.
    std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (t != toggle && !t->IsDestroyed()) t->ForceOff(notify);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (!t->IsDestroyed()) t->ForceOff(notify);
    }
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        // Goes through SetIsOn, so this choice is reported to listeners.
        toggles_.front()->SetIsOn(true);
        return;
    }
    std::vector<Toggle*> on = ActiveToggles();
    // Several are on: the earliest to join stays.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

void ToggleGroup::Start() {
    EnsureValidState();
}
void ToggleGroup::OnEnable() {
    EnsureValidState();
}

void ToggleGroup::OnDestroy() {
    toggles_.clear();
}

}  // namespace platform
