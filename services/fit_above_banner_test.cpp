#include "services/fit_above_banner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace services {
namespace {

TEST(FitAboveBannerTest, LiftsAndShrinksOnlyWhatDoesNotFit) {
    struct Case {
        const char* what;
        glm::vec2 size;
        float y;
        float banner;
        float scale;
        float centreY;
    };
    // A 1920 x 1080 canvas with a 12-unit margin.
    const Case cases[] = {
        {"a small dialog rises by half the banner", {900.0f, 600.0f}, 0.0f, 80.0f, 1.0f, 40.0f},
        {"a tall one shrinks to the room above the banner",
         {1800.0f, 1010.0f},
         0.0f,
         75.0f,
         (1080.0f - 75.0f - 24.0f) / 1010.0f,
         37.5f},
        {"one placed high stays below the top edge",
         {900.0f, 900.0f},
         120.0f,
         80.0f,
         1.0f,
         540.0f - 12.0f - 450.0f},
        {"without a banner nothing moves", {900.0f, 600.0f}, 30.0f, 0.0f, 1.0f, 30.0f},
    };
    for (const Case& c : cases) {
        const FitAboveBanner::Fit fit =
            FitAboveBanner::FitFor({1920.0f, 1080.0f}, c.size, c.y, c.banner, 12.0f);
        EXPECT_NEAR(fit.scale, c.scale, 1e-4f) << c.what;
        EXPECT_NEAR(fit.y, c.centreY, 1e-3f) << c.what;
        // The dialog's bottom is above the banner.
        EXPECT_GE(fit.y - c.size.y * fit.scale * 0.5f, -540.0f + c.banner + 12.0f - 1e-3f)
            << c.what;
    }
}

// A dialog the player bids in stays above the top of the hand and, where there is room, below
// the header with the plates; it never drops below the hand line, however little room is left.
TEST(FitAboveBannerTest, FitsBetweenTheHandAndTheHeader) {
    struct Case {
        const char* what;
        glm::vec2 size;
        float bottom;  // the hand's top, from the canvas's bottom
        float top;     // the header's height
        float scale;
        float centreY;
    };
    const float banner = 126.0f;
    const float margin = 12.0f;
    const Case cases[] = {
        {"the bid panel shrinks to the room between the lines",
         {1240.0f, 620.0f},
         349.0f,
         132.0f,
         (1080.0f - 349.0f - 132.0f - 24.0f) / 620.0f,
         -540.0f + 349.0f + 12.0f + (1080.0f - 349.0f - 132.0f - 24.0f) * 0.5f},
        {"a small dialog only rises by half the banner",
         {600.0f, 300.0f},
         300.0f,
         132.0f,
         1.0f,
         63.0f},
        {"with next to no room between, it keeps half its size on the hand line and runs up "
         "into the header",
         {1240.0f, 620.0f},
         700.0f,
         300.0f,
         (1080.0f - 700.0f - 24.0f) * 0.5f / 620.0f,
         -540.0f + 700.0f + 12.0f + (1080.0f - 700.0f - 24.0f) * 0.25f},
        {"a line under the banner counts as the banner",
         {900.0f, 600.0f},
         40.0f,
         0.0f,
         1.0f,
         63.0f},
    };
    for (const Case& c : cases) {
        const FitAboveBanner::Fit fit = FitAboveBanner::FitBetween({1920.0f, 1080.0f}, c.size, 0.0f,
                                                                   banner, c.bottom, c.top, margin);
        EXPECT_NEAR(fit.scale, c.scale, 1e-4f) << c.what;
        EXPECT_NEAR(fit.y, c.centreY, 1e-3f) << c.what;
        const float half = c.size.y * fit.scale * 0.5f;
        EXPECT_GE(fit.y - half, -540.0f + std::max(c.bottom, banner) + margin - 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace services
