#pragma once

#include <glm/vec4.hpp>

namespace platform {

// Linear RGBA, each channel 0..1. A glm vector so the generic vec4 tweens animate it directly;
// .r .g .b .a read as expected.
using Color = glm::vec4;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Colour from 0..255 channels, as designers write them.
inline constexpr Color Color32(int r, int g, int b, int a = 255) {
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace platform
