#pragma once

#include <glm/vec2.hpp>

#include "platform/component.h"

namespace services {

// Keeps a dialog clear of the bottom banner: it is lifted into the part of its parent above
// the banner's height (the lift ShiftRect gives) and shrunk, never grown, until it fits there
// with a margin. It follows changes of the window's size.
class FitAboveBanner : public platform::Component {
public:
    // Canvas units kept free around the dialog.
    float margin = 12.0f;

    void Start() override;
    void LateUpdate() override;

    // The dialog's scale and its centre's height in a parent `area` units large, for a dialog
    // of `size` placed at `y` and a banner `banner` units high.
    struct Fit {
        float scale = 1.0f;
        float y = 0.0f;
    };
    static Fit FitFor(glm::vec2 area, glm::vec2 size, float y, float banner, float margin);

private:
    void Apply();

    float baseY_ = 0.0f;
    glm::vec2 fittedFor_{-1.0f};
};

}  // namespace services
