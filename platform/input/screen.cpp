/*
 * Holds the screen size and density, starting at 1280 by 720, and corrects unusable values as they
 * are set, so readers get a positive size and density.
 */
#include "platform/input/screen.h"

#include <algorithm>
#include <cmath>

namespace platform {

int Screen::width_ = 1280;
int Screen::height_ = 720;
float Screen::dpi_ = Screen::kDefaultDpi;

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    dpi_ = (std::isfinite(dpi) && dpi > 0.0f) ? dpi : kDefaultDpi;
}

}  // namespace platform
