#pragma once

#include <functional>

#include "foundation/fade_in_out_panel.h"
#include "platform/live_list.h"
#include "platform/ui/button.h"
#include "platform/weak_ref.h"

namespace foundation {

// A one-button dialog. The scene wires the OK button's click to ClickedButton.
class SimpleDialog : public FadeInOutPanel, public platform::LiveList<SimpleDialog> {
public:
    platform::WeakRef<platform::Button> okButton;
    platform::SceneEvent<> targetEvent;

    // Adds one more listener on every call; earlier ones stay.
    void SubscribeOnAction(std::function<void()> callback);
    void ClickedButton();
};

}  // namespace foundation
