/*
 * Turns the toggle's value into onEvent or offEvent through Change, which OnEnable calls directly
 * and the subscription made in Start calls on later changes; Awake must find the toggle first, and
 * without one nothing is reported.
 */
#include "foundation/toggle_match_event.h"

#include "platform/game_object.h"

namespace foundation {

void ToggleMatchEvent::Awake() {
    toggle = gameObject()->GetComponent<platform::Toggle>();
}

void ToggleMatchEvent::OnEnable() {
    if (platform::Toggle* t = toggle.Get()) Change(t->isOn());
}

void ToggleMatchEvent::Start() {
    if (platform::Toggle* t = toggle.Get())
        changed_ = t->onValueChanged().Subscribe(this, &ToggleMatchEvent::Change);
}

void ToggleMatchEvent::OnDestroy() {
    changed_.Reset();
}

void ToggleMatchEvent::Change(bool isOn) {
    if (isOn)
        onEvent.Invoke();
    else
        offEvent.Invoke();
}

}  // namespace foundation
