#include "services/button_event.h"

#include "foundation/constants.h"
#include "foundation/game_events_logger.h"
#include "platform/game_object.h"

namespace services {

void ButtonEvent::Awake() {
    if (!button) button = gameObject()->GetComponent<platform::Button>();
}

void ButtonEvent::OnEnable() {
    if (!button) button = gameObject()->GetComponent<platform::Button>();
    if (platform::Button* b = button.Get())
        click_ = b->onClick().Subscribe(this, &ButtonEvent::Click);
}

void ButtonEvent::OnDisable() {
    click_.Reset();
}

void ButtonEvent::Click() {
    // An id without an event name is a scene-data error; GetTitleById logs it.
    if (auto title = foundation::Constants::Events::GetTitleById(id))
        foundation::GameEventsLogger::LogEvent(*title);
}

}  // namespace services
