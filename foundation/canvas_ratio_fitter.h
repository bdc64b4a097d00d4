#pragma once

#include "platform/component.h"

namespace foundation {

// Tablets scale the canvas to the screen height, phones to its width.
class CanvasRatioFitter : public platform::Component {
public:
    void Start() override;
};

}  // namespace foundation
