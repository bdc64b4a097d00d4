#pragma once

#include <functional>
#include <optional>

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
    // A line on the screen (pixels from the bottom) that the dialog must also stay above, such
    // as the top of the cards a player bids on; nothing when there is none.
    std::function<std::optional<float>()> keepAbove;
    // A line on the screen the dialog stays below where it can (the table's header with the
    // plates); the dialog shrinks to fit between the two lines, never below half its size.
    std::function<std::optional<float>()> keepBelow;

    void Start() override;
    void LateUpdate() override;

    // The dialog's scale and its centre's height in a parent `area` units large, for a dialog
    // of `size` placed at `y`, a banner `banner` units high, `bottom` units at the bottom kept
    // free (at least the banner) and `top` units at the top kept free where there is room.
    struct Fit {
        float scale = 1.0f;
        float y = 0.0f;
    };
    static Fit FitFor(glm::vec2 area, glm::vec2 size, float y, float banner, float margin);
    static Fit FitBetween(glm::vec2 area, glm::vec2 size, float y, float banner, float bottom,
                          float top, float margin);

private:
    void Apply();

    // The room the dialog must leave at the bottom of `area`: the banner, or up to the line
    // it keeps above.
    float BottomRoom(glm::vec2 area, float banner) const;
    float TopRoom(glm::vec2 area) const;
    // A screen line (pixels from the bottom) in the parent's units, from its bottom edge.
    float FromParentBottom(float line) const;

    float baseY_ = 0.0f;
    glm::vec2 fittedFor_{-1.0f};
    glm::vec2 fittedRoom_{-1.0f};
};

}  // namespace services
