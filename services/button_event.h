#pragma once

#include "foundation/event_button_id.h"
#include "platform/component.h"
#include "platform/ui/button.h"
#include "platform/weak_ref.h"

namespace services {

// Reports taps on a settings button as the analytics event named for `id` (by name alone, so
// it reaches every analytics service). Add it with the id and the button:
//   go->AddComponent<services::ButtonEvent>(foundation::EventButtonId::Rules, button);
// Without a button it reports the Button on its own object.
class ButtonEvent : public platform::Component {
public:
    ButtonEvent() = default;
    ButtonEvent(foundation::EventButtonId eventId, platform::Button* target)
        : id(eventId), button(target) {}

    // Scene data.
    foundation::EventButtonId id = foundation::EventButtonId::No;
    platform::WeakRef<platform::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Click();

private:
    platform::Subscription click_;
};

}  // namespace services
