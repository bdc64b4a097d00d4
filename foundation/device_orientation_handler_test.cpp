/*
 * Checks the tablet rule as a pure function over a table, then the live handler by resizing the
 * window and running frames. The fixture resets the engine, singleton flags and density around
 * each test, because they are shared by the whole process.
 */
#include "foundation/device_orientation_handler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"

namespace foundation {
namespace {

using platform::Engine;

struct TabletCase {
    int width;
    int height;
    float dpi;
    bool tablet;
};

TEST(DeviceOrientationHandlerIsTablet, Table) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Without the density guard the 2048x1536 rows at 0 and -1 would pass as tablets: dividing by
    // 0 gives an infinite diagonal, and the sign of -1 is lost in squaring.
    const TabletCase cases[] = {
        {2048, 1536, 264.0f, true},   // about 9.7 inches, ratio 1
        {1536, 2048, 264.0f, true},   // the formula does not care which side is long
        {2400, 1080, 400.0f, false},  // ratio 2: a phone whatever the diagonal
        {2400, 1080, 100.0f, false},
        {1280, 720, 160.0f, true},   // the default window at the fallback density: 9.2 inches
        {1280, 720, 300.0f, false},  // 4.9 inches
        {0, 720, 160.0f, false},     // no window yet
        {1280, 0, 160.0f, false},
        {0, 0, 0.0f, false},
        {2048, 1536, 0.0f, false},  // unknown density
        {2048, 1536, -1.0f, false},
        {2048, 1536, nan, false},
    };
    for (const TabletCase& c : cases) {
        EXPECT_EQ(DeviceOrientationHandler::IsTabletScreen(c.width, c.height, c.dpi), c.tablet)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
}

class DeviceOrientationHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        SingletonBase::ResetFlags();
        platform::Screen::SetDpi(platform::Screen::kDefaultDpi);
    }
    void TearDown() override {
        Engine::Instance().Reset();
        SingletonBase::ResetFlags();
        platform::Screen::SetDpi(platform::Screen::kDefaultDpi);
        // SetUp does not touch the size, so it is put back here for whatever runs next.
        platform::Screen::SetSize(1280, 720);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }
    // A handler whose scene data is set before it wakes.
    DeviceOrientationHandler* Make(bool tabletAllowsLandscapeLeft = true) {
        platform::GameObject* object = platform::GameObject::Create("Orientation");
        // An inactive object holds back the component's waking until SetActive(true), so the list
        // is already in place when the first orientation is chosen.
        object->SetActive(false);
        auto* handler = object->AddComponent<DeviceOrientationHandler>();
        if (!tabletAllowsLandscapeLeft)
            handler->allovedOrientationsTablet =
                std::vector<DeviceOrientation>{DeviceOrientation::LandscapeRight};
        object->SetActive(true);
        return handler;
    }
};

TEST_F(DeviceOrientationHandlerTest, WindowShapeDecides) {
    platform::Screen::SetSize(1280, 720);
    EXPECT_TRUE(DeviceOrientationHandler::IsTablet());
    platform::Screen::SetSize(720, 1280);
    EXPECT_FALSE(DeviceOrientationHandler::IsTablet());
    platform::Screen::SetSize(1280, 720);
    // 1280x720 at 400 is 3.2 by 1.8 inches, a diagonal of about 3.7, so the same landscape window
    // is now a phone.
    platform::Screen::SetDpi(400.0f);  // a small, dense screen
    EXPECT_FALSE(DeviceOrientationHandler::IsTablet());
}

TEST_F(DeviceOrientationHandlerTest, FollowsTheWindowAfterTheDelay) {
    platform::Screen::SetSize(1280, 720);
    DeviceOrientationHandler* handler = Make();
    Frames(1);
    EXPECT_EQ(handler->CurrentOrientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(DeviceOrientationHandler::screenOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(handler->IsVertical());

    // Start applied landscape in the first frame and restarted the timer. Thirty frames are about
    // 0.5 s, so the switch is still held back; the 40 after them bring it to about 1.17 s, past
    // the delay.
    platform::Screen::SetSize(720, 1280);
    Frames(30);
    EXPECT_EQ(handler->CurrentOrientation(), DeviceOrientation::LandscapeLeft);  // within 1 s
    Frames(40);
    EXPECT_EQ(handler->CurrentOrientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(DeviceOrientationHandler::screenOrientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(handler->IsVertical());
}

TEST_F(DeviceOrientationHandlerTest, TabletWithoutLandscapeLeftStaysPortrait) {
    platform::Screen::SetSize(1280, 720);
    // The target is LandscapeLeft but only LandscapeRight is listed. Start falls back to portrait,
    // and in 120 frames, about 2 s, Update gets past its delay yet IsAllowed keeps refusing the
    // switch.
    DeviceOrientationHandler* handler = Make(false);
    Frames(120);
    EXPECT_EQ(handler->CurrentOrientation(), DeviceOrientation::Portrait);
}

}  // namespace
}  // namespace foundation
