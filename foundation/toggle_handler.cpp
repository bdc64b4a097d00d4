/*
 * Relays a toggle's value to onActivate or onDeactivate through OnChange: once from Awake for the
 * present value, then on each change until OnDestroy drops the subscription.
 */
#include "foundation/toggle_handler.h"

#include "platform/game_object.h"

namespace foundation {

void ToggleHandler::Awake() {
    if (toggle.Get() == nullptr) toggle = gameObject()->GetComponent<platform::Toggle>();
    platform::Toggle* t = toggle.Get();
    if (t == nullptr) return;
    changed_ = t->onValueChanged().Subscribe(this, &ToggleHandler::OnChange);
    OnChange(t->isOn());
}

void ToggleHandler::OnDestroy() {
    changed_.Reset();
}

void ToggleHandler::OnChange(bool val) {
    if (val)
        onActivate.Invoke();
    else
        onDeactivate.Invoke();
}

}  // namespace foundation
