#pragma once

#include "platform/component.h"

namespace foundation {

// Fits its rect's anchors to the screen's safe area once, when it starts.
class SafeAreaPanel : public platform::Component {
public:
    bool updateBotBorder = true;
    bool updateTopBorder = true;

    void Start() override;
};

}  // namespace foundation
