/*
 * Logs an analytics event for each value change of a toggle, listening only while the component is
 * enabled.
 */
#include "services/toggle_event.h"

#include "foundation/constants.h"
#include "foundation/game_events_logger.h"
#include "platform/game_object.h"

namespace services {

void ToggleEvent::Awake() {
    if (!toggle) toggle = gameObject()->GetComponent<platform::Toggle>();
}

void ToggleEvent::OnEnable() {
    // Tries again in case Awake found no toggle, for example because it was added later.
    if (!toggle) toggle = gameObject()->GetComponent<platform::Toggle>();
    if (platform::Toggle* t = toggle.Get())
        changed_ = t->onValueChanged().Subscribe(this, &ToggleEvent::Click);
}

void ToggleEvent::OnDisable() {
    changed_.Reset();
}

void ToggleEvent::Click(bool value) {
    auto title = foundation::Constants::Events::GetTitleById(id);
    // An id without a title logs nothing.
    if (!title) return;
    foundation::GameEventsLogger::Params params;
    params.Set("Value", value ? "True" : "False");
    foundation::GameEventsLogger::LogEvent(*title, params, true);
}

}  // namespace services
