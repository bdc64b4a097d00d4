#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"

namespace platform {

// On the graphic a dialog lays over the whole window while it holds the input. What the
// dialog leaves in view beside it (the header's controls, see HiddenUnderDialogs) asks whether
// one shows.
class ModalShade : public Component {
public:
    ~ModalShade() override;

    static bool AnyShown();
    // Raised when a shade shows or goes.
    static Event<>& Changed();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<const ModalShade*>& Shown();
    void Leave();
};

}  // namespace platform
