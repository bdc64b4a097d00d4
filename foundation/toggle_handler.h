#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/toggle.h"
#include "platform/weak_ref.h"

namespace foundation {

// Turns a toggle's changes into two events, and reports its state once when created.
class ToggleHandler : public platform::Component {
public:
    // Scene data; the toggle on its own object when not set.
    platform::WeakRef<platform::Toggle> toggle;
    platform::SceneEvent<> onActivate;
    platform::SceneEvent<> onDeactivate;

    void OnChange(bool val);

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Subscription changed_;
};

}  // namespace foundation
