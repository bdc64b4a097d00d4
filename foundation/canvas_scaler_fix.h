#pragma once

#include "platform/component.h"

namespace foundation {

// Gives its canvas scaler the constant factor 1 / referenceScaleFactor when created.
class CanvasScalerFix : public platform::Component {
public:
    float referenceScaleFactor = 1.0f;

    void Awake() override;
};

}  // namespace foundation
