/*
 * Checks the banner size rule around its limits and the conversion of a banner height into canvas
 * units.
 */
#include "services/ad_standarts.h"

#include <gtest/gtest.h>

#include "services/shift_rect.h"

namespace services {
namespace {

TEST(AdStandartsTest, BannerHeightByScreenDensityAndDevice) {
    struct Case {
        float height, dpi;
        bool tablet;
        float expected;
    };
    // At 160 dpi one unit is one pixel, so the heights test the limits directly; the last row
    // scales 50 by 3.
    for (const Case& c :
         {Case{400, 160, true, 32}, Case{401, 160, false, 50}, Case{721, 160, false, 50},
          Case{721, 160, true, 90}, Case{720, 160, true, 50}, Case{2400, 480, false, 150}})
        EXPECT_FLOAT_EQ(AdStandarts::BannerHightFor(c.height, c.dpi, c.tablet), c.expected)
            << c.height << " px at " << c.dpi << " dpi";
}

TEST(ShiftRectTest, LiftIsTheBannerInCanvasUnits) {
    // 150 is a sixteenth of 2400, and a sixteenth of 1920 is 120.
    EXPECT_FLOAT_EQ(ShiftRect::Lift(150.0f, 2400.0f, 1920.0f), 120.0f);
    EXPECT_FLOAT_EQ(ShiftRect::Lift(90.0f, 1080.0f, 0.0f), 90.0f);  // no canvas
}

}  // namespace
}  // namespace services
