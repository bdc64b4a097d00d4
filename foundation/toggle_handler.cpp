/*
 * Awake finds the toggle, subscribes OnChange and then calls it once by hand with the current
 * state, so the first report and the later changes take the same path to the two events.
 */
#include "foundation/toggle_handler.h"

#include "platform/game_object.h"

namespace foundation {

void ToggleHandler::Awake() {
    if (toggle.Get() == nullptr) toggle = gameObject()->GetComponent<platform::Toggle>();
    platform::Toggle* t = toggle.Get();
    if (t == nullptr) return;
    t->onValueChanged().AddListener(this, &ToggleHandler::OnChange);
    OnChange(t->isOn());
}

// Undoes the subscription made in Awake, so the toggle does not call into a destroyed handler.
void ToggleHandler::OnDestroy() {
    if (platform::Toggle* t = toggle.Get())
        t->onValueChanged().RemoveListener(this, &ToggleHandler::OnChange);
}

void ToggleHandler::OnChange(bool val) {
    if (val)
        onActivate.Invoke();
    else
        onDeactivate.Invoke();
}

}  // namespace foundation
