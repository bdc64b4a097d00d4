/*
 * Turns changes of a toggle into analytics events while the component is enabled. Awake and
 * OnEnable fall back to the Toggle on the same object, OnEnable attaches Click and records the
 * toggle in subscribed_, and OnDisable detaches from the recorded one.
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
    if (!toggle) toggle = gameObject()->GetComponent<platform::Toggle>();
    if (platform::Toggle* t = toggle.Get()) {
        // Removed before it is added, so that enabling again cannot report one change twice.
        t->onValueChanged().RemoveListener(this, &ToggleEvent::Click);
        t->onValueChanged().AddListener(this, &ToggleEvent::Click);
        subscribed_ = t;
    }
}

void ToggleEvent::OnDisable() {
    if (platform::Toggle* t = subscribed_.Get())
        t->onValueChanged().RemoveListener(this, &ToggleEvent::Click);
    subscribed_.Reset();
}

void ToggleEvent::Click(bool value) {
    auto title = foundation::Constants::Events::GetTitleById(id);
    // An id that has no title sends nothing.
    if (!title) return;
    foundation::GameEventsLogger::Params params;
    params.Set("Value", value ? "True" : "False");
    foundation::GameEventsLogger::LogEvent(*title, params, true);
}

}  // namespace services
