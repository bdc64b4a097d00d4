#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace platform {

class CanvasGroup;

// Keeps a control out of sight and out of reach while a dialog's shade holds the input: it
// cannot be used then, and seen through the shade beside the dialog's own buttons it would
// read as one of them. It works through a canvas group of its own on the control's object.
class HiddenUnderDialogs : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    WeakRef<CanvasGroup> group_;
    Subscription changed_;
};

}  // namespace platform
