#pragma once

namespace services {

// The bottom banner's size rule.
class AdStandarts {
public:
    // The banner height in screen pixels for the current screen.
    static float BannerHight();
    // The same rule for a given screen height (pixels), density (dots per inch) and device kind.
    static float BannerHightFor(float screenHeightPixels, float dpi, bool isTablet);
};

}  // namespace services
