#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/toggle.h"
#include "platform/weak_ref.h"

namespace foundation {

// Reports the state of the toggle on its own object each time it is enabled, and every change
// from its start on.
class ToggleMatchEvent : public platform::Component {
public:
    platform::SceneEvent<> onEvent;
    platform::SceneEvent<> offEvent;

    void Change(bool isOn);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::WeakRef<platform::Toggle> toggle;
    platform::Subscription changed_;
};

}  // namespace foundation
