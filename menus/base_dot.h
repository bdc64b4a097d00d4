#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/weak_ref.h"

namespace menus {

// A small marker on a button, on while there is something new behind it.
class BaseDot : public platform::Component {
public:
    // Scene data: the marker shown and hidden.
    platform::WeakRef<platform::GameObject> dot;
    bool IsEnable = false;
    // Raised after every state change.
    platform::Event<> OnSetState;

    void SetState(bool on);

    virtual void StartHook() {}
    virtual void OnDestroyHook() {}

    void Start() override { StartHook(); }
    void OnDestroy() override { OnDestroyHook(); }
};

}  // namespace menus
