/*
 * Chooses the bottom banner's height from the screen height in density-independent units, then
 * scales it back to pixels.
 */
#include "services/ad_standarts.h"

#include "foundation/device_orientation_handler.h"
#include "platform/input/screen.h"

namespace services {

float AdStandarts::BannerHight() {
    return BannerHightFor(static_cast<float>(platform::Screen::height()), platform::Screen::dpi(),
                          foundation::DeviceOrientationHandler::IsTablet());
}

float AdStandarts::BannerHightFor(float screenHeightPixels, float dpi, bool isTablet) {
    const float s = dpi / 160.0f;
    // 2400 px at 480 dpi gives s = 3 and h = 800.
    const float h = screenHeightPixels / s;
    float units = 32.0f;
    // Both limits are strict: exactly 720 on a tablet gives 50 units.
    if (h > 720.0f && isTablet)
        units = 90.0f;
    else if (h > 400.0f)
        units = 50.0f;
    return s * units;
}

}  // namespace services
