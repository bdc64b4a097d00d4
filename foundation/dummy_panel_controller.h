#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/weak_ref.h"

namespace foundation {

// A panel with a phone and a tablet layout (either may be absent) and an OK action.
class DummyPanelController : public platform::Component {
public:
    platform::WeakRef<platform::GameObject> phoneLayout;
    platform::WeakRef<platform::GameObject> tabletLayout;
    bool isTabletAllowed = false;
    platform::SceneEvent<> onOkClickedEvent;

    void OnOkClicked();

    void Start() override;
};

}  // namespace foundation
