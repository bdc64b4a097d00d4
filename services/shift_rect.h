#pragma once

#include "platform/component.h"

namespace platform {
class RectTransform;
}

namespace services {

// Lifts its screen element once, when it starts, by the bottom banner's height (converted to its
// root canvas's units), so the banner never covers it.
class ShiftRect : public platform::Component {
public:
    void Start() override;

    // The lift in canvas units for a banner of `bannerPixels` on a screen `screenPixels` high
    // whose root canvas is `canvasHeight` units high (0: no canvas, the pixels themselves).
    static float Lift(float bannerPixels, float screenPixels, float canvasHeight);

private:
    platform::RectTransform* rect_ = nullptr;
};

}  // namespace services
