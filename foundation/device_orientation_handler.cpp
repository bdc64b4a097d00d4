/*
 * Turns the window's size and density into a phone or tablet verdict and keeps the recorded
 * orientation in step with it. Start applies the target or falls back to portrait; Update polls
 * and switches through Apply, the one place that changes the recorded orientation and restarts the
 * delay.
 */
#include "foundation/device_orientation_handler.h"

#include <algorithm>
#include <cmath>

#include "platform/input/screen.h"
#include "platform/time.h"

namespace foundation {

bool DeviceOrientationHandler::IsTabletScreen(int width, int height, float dpi) {
    if (width <= 0 || height <= 0) return false;
    if (!std::isfinite(dpi) || dpi <= 0.0f) return false;
    const int longSide = std::max(width, height);
    const int shortSide = std::min(width, height);
    // Whole-number division: 1999x1000 gives 1 and passes, 2000x1000 gives 2 and is a phone. The
    // size check above keeps shortSide from being 0.
    if (longSide / shortSide >= 2) return false;
    // Pixels over density give inches: 1280x720 at 160 is 8 by 4.5, a diagonal of about 9.2.
    const double w = width / static_cast<double>(dpi);
    const double h = height / static_cast<double>(dpi);
    return std::sqrt(w * w + h * h) > 6.5;
}

bool DeviceOrientationHandler::IsTablet() {
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    return width > height && IsTabletScreen(width, height, platform::Screen::dpi());
}

DeviceOrientation DeviceOrientationHandler::Target() const {
    return IsTablet() ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

bool DeviceOrientationHandler::IsAllowed(DeviceOrientation orientation) const {
    const auto& list = IsTablet() ? allovedOrientationsTablet : allovedOrientationsPhone;
    return list.has_value() && std::find(list->begin(), list->end(), orientation) != list->end();
}

void DeviceOrientationHandler::OnBecameInstance() {
    Start();
}

void DeviceOrientationHandler::Start() {
    const DeviceOrientation target = Target();
    // The portrait fallback is applied without asking the allowed list.
    Apply(IsAllowed(target) ? target : DeviceOrientation::Portrait);
}

void DeviceOrientationHandler::Update() {
    // The timer counts from the last Apply, not from the resize, so a window resized after a quiet
    // second is followed at the next Update.
    if (localTimer < DELAY_IN_SECONDS) {
        localTimer += platform::Time::DeltaTime();
        return;
    }
    const DeviceOrientation target = Target();
    if (target != currentOrientation && IsAllowed(target)) Apply(target);
}

void DeviceOrientationHandler::Apply(DeviceOrientation orientation) {
    localTimer = 0.0f;
    currentOrientation = orientation;
    screenOrientation_ = orientation == DeviceOrientation::LandscapeLeft
                             ? ScreenOrientation::LandscapeLeft
                             : ScreenOrientation::Portrait;
    prevOrientation = orientation;
    isVertical = orientation == DeviceOrientation::Portrait ||
                 orientation == DeviceOrientation::PortraitUpsideDown;
}

}  // namespace foundation
