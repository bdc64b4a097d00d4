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
    // One request: `answered` runs once, at the next press, after `targetEvent`. A new request
    // takes the place of one still unanswered; the dialog's listeners are left alone.
    void Ask(std::function<void()> answered);
    void ClickedButton();

private:
    std::function<void()> answered_;
};

}  // namespace foundation
