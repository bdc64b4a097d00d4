#pragma once

#include "foundation/event_button_id.h"
#include "platform/component.h"
#include "platform/ui/toggle.h"
#include "platform/weak_ref.h"

namespace services {

// Reports changes of a settings toggle as the analytics event named for `id`, with "Value"
// "True" or "False", also as a game-analytics design event. Add it with the id and the toggle:
//   go->AddComponent<services::ToggleEvent>(foundation::EventButtonId::PlayedCards, toggle);
// Without a toggle it reports the Toggle on its own object.
class ToggleEvent : public platform::Component {
public:
    ToggleEvent() = default;
    ToggleEvent(foundation::EventButtonId eventId, platform::Toggle* target)
        : id(eventId), toggle(target) {}

    // Scene data.
    foundation::EventButtonId id = foundation::EventButtonId::No;
    platform::WeakRef<platform::Toggle> toggle;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Click(bool value);

private:
    platform::Subscription changed_;
};

}  // namespace services
