#pragma once

#include <glm/vec2.hpp>

namespace platform {

// Where content sits in its box: text alignment and a layout group's child alignment.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Fractions of the box measured from its top-left corner: x 0 (left) to 1 (right), y 0 (top)
// to 1 (bottom).
inline glm::vec2 AnchorFractionFromTopLeft(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace platform
