/*
 * Answers a press in two ways: through lasting listeners, and through one pending callback that is
 * used up.
 */
#include "foundation/simple_dialog.h"

#include <utility>

namespace foundation {

void SimpleDialog::SubscribeOnAction(std::function<void()> callback) {
    if (!callback) return;
    targetEvent.AddListener(std::move(callback));
}

void SimpleDialog::Ask(std::function<void()> answered) {
    // An empty `answered` withdraws a request still pending.
    answered_ = std::move(answered);
}

void SimpleDialog::ClickedButton() {
    // Taken first: the answer may ask again.
    std::function<void()> answered = std::exchange(answered_, nullptr);
    targetEvent.Invoke();
    if (answered) answered();
}

}  // namespace foundation
