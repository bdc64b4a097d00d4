#pragma once

#include "platform/rect.h"

namespace platform {

// The screen the game is shown on: in a window, the window's drawable size in pixels and the
// density of the display it is on. Kept by the renderer and the input pump (window resizes);
// the game reads it. An unknown density counts as 160 dots per inch.
class Screen {
public:
    static constexpr float kDefaultDpi = 160.0f;
    // The smallest window the game is laid out for; a window is never made smaller.
    static constexpr int kMinimumWidth = 600;
    static constexpr int kMinimumHeight = 600;

    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // The part of the screen free of notches and system bars; on the desktop, all of it.
    static Rect safeArea() {
        return Rect{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    }

    // Sizes below one pixel count as one.
    static void SetSize(int width, int height);
    // A density that is not a positive finite number counts as unknown.
    static void SetDpi(float dpi);

private:
    static int width_;
    static int height_;
    static float dpi_;
};

}  // namespace platform
