/*
 * Checks the easing curves against known values, at their end points and through their names.
 * Curves are looked up by name first, so a wrong name table fails here as well as a wrong formula.
 */
#include "platform/ease.h"

#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EaseTest, NamedEasesGiveTheirCurve) {
    struct Case {
        const char* name;
        float t;
        float expected;
    };
    // The values follow from the usual formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // OutQuart at 0.5 is 1 - 0.5^4 = 0.9375. InBack and OutBack mirror each other, so their two
    // values at 0.5 add up to 1.
    const Case cases[] = {
        {"Linear", 0.5f, 0.5f},         {"InQuad", 0.5f, 0.25f},
        {"OutQuad", 0.5f, 0.75f},       {"InOutQuad", 0.25f, 0.125f},
        {"InCubic", 0.5f, 0.125f},      {"OutQuart", 0.5f, 0.9375f},
        {"InSine", 0.5f, 0.2928932f},   {"OutBack", 0.5f, 1.0876975f},
        {"InBack", 0.5f, -0.0876975f},  {"InOutBack", 0.5f, 0.5f},
        {"OutBounce", 0.5f, 0.765625f}, {"InExpo", 0.5f, 0.03125f},
        {"OutCirc", 0.5f, 0.8660254f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ease = EaseFromName(c.name);
        ASSERT_TRUE(ease.has_value());
        EXPECT_NEAR(Evaluate(*ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndKeepsItsName) {
    // Relies on InOutBounce being the last enumerator and on values without gaps; an ease added
    // after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        const std::string name(EaseName(ease));
        SCOPED_TRACE(name);
        EXPECT_EQ(EaseFromName(name), ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Out of range progress is clamped.
        EXPECT_FLOAT_EQ(Evaluate(ease, -1.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(ease, 2.0f), 1.0f);
    }
}

TEST(EaseTest, UnknownNamesAreRefusedAndTheDefaultIsOutQuad) {
    EXPECT_FALSE(EaseFromName("").has_value());
    EXPECT_FALSE(EaseFromName("outquad").has_value());
    EXPECT_FALSE(EaseFromName("Flash").has_value());
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace platform
