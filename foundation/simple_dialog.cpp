/*
 * Passes a button click on to the callbacks subscribed so far, ignoring empty ones.
 */
#include "foundation/simple_dialog.h"

namespace foundation {

void SimpleDialog::SubscribeOnAction(std::function<void()> callback) {
    if (!callback) return;
    targetEvent.AddListener(std::move(callback));
}

void SimpleDialog::ClickedButton() {
    targetEvent.Invoke();
}

}  // namespace foundation
