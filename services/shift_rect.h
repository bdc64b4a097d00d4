#pragma once

#include <glm/vec2.hpp>

#include "platform/component.h"

namespace platform {
class RectTransform;
}

namespace services {

// Lifts its screen element by the bottom banner's height (converted to its root canvas's units),
// so the banner never covers it. The lift follows the window: a resize that changes the banner's
// height or the canvas's moves the element again, from where it was placed.
class ShiftRect : public platform::Component {
public:
    void Start() override;
    void LateUpdate() override;

    // The lift in canvas units for a banner of `bannerPixels` on a screen `screenPixels` high
    // whose root canvas is `canvasHeight` units high (0: no canvas, the pixels themselves).
    static float Lift(float bannerPixels, float screenPixels, float canvasHeight);

private:
    // The lift for the window as it is now.
    float CurrentLift() const;
    void Apply();

    platform::RectTransform* rect_ = nullptr;
    float lift_ = 0.0f;
    bool started_ = false;
};

}  // namespace services
