/*
 * Paints card backs and shadows at small sizes and judges them by reading pixels back. Colour and
 * alpha are compared with tolerances instead of stored pictures, so a design may change as long as
 * its field, pattern, margin and transparent corner stay recognisable. Repeat calls are compared
 * pixel for pixel.
 */
#include "foundation/art/card_back_art.h"

#include <gtest/gtest.h>

#include "foundation/art/art_test_util.h"

namespace foundation::art {
namespace {

using testing::ColorDistance;
using testing::MeanColor;
using testing::SamePixels;

TEST(CardBackArt, EveryDesignShowsItsPatternColourInsideAWhiteMargin) {
    const int w = 140, h = 196;
    ASSERT_GE(BackDesigns().size(), 3u);
    for (const BackDesign& d : BackDesigns()) {
        const Bitmap back = CardBackArt::Paint(d, w, h);
        ASSERT_TRUE(back) << d.name;
        EXPECT_EQ(back.Width(), w);
        EXPECT_EQ(back.Height(), h);
        // The block spans x 58 to 81 and y 86 to 109, wide enough to average field and pattern
        // together.
        const Rgba centre = MeanColor(back, w / 2 - 12, h / 2 - 12, 24, 24);
        EXPECT_EQ(centre.a, 255) << d.name;
        // Mostly the field colour, a little of the pattern.
        EXPECT_LT(ColorDistance(centre, d.primary), 70.0f) << d.name;
        EXPECT_LT(ColorDistance(centre, d.primary), ColorDistance(centre, Rgba::Hex(0xFFFFFF)))
            << d.name;
        EXPECT_GT(
            ColorDistance(back.PixelAt(w / 2, h / 2 + 3), back.PixelAt(w / 2 + 7, h / 2 + 3)) +
                ColorDistance(back.PixelAt(w / 2, h / 2), back.PixelAt(w / 2 + 5, h / 2 + 9)) +
                ColorDistance(back.PixelAt(w / 2 - 6, h / 2 - 2),
                              back.PixelAt(w / 2 + 2, h / 2 + 1)),
            20.0f)
            << d.name << ": the field has a pattern";
        // In integer arithmetic 140 * 3 / 100 + 1 is 5, so this reads x = 5 at mid-height, which
        // must still be white margin.
        EXPECT_LT(ColorDistance(back.PixelAt(w * 3 / 100 + 1, h / 2), Rgba::Hex(0xFFFFFF)), 12.0f)
            << d.name;
        EXPECT_EQ(back.PixelAt(0, 0).a, 0) << d.name;
    }
}

TEST(CardBackArt, DesignsDifferAndRepeat) {
    const Bitmap a = CardBackArt::Paint(BackDesigns()[0], 140, 196);
    EXPECT_TRUE(SamePixels(a, CardBackArt::Paint(BackDesigns()[0], 140, 196)));
    // Later designs are compared with the first one, not with one another.
    for (size_t i = 1; i < BackDesigns().size(); ++i)
        EXPECT_FALSE(SamePixels(a, CardBackArt::Paint(BackDesigns()[i], 140, 196))) << i;
    EXPECT_EQ(BackDesignForId(2).id, 2);
    EXPECT_EQ(BackDesignForId(-5).id, BackDesigns().front().id);
    EXPECT_FALSE(CardBackArt::Paint(BackDesigns()[0], 0, 0));
    EXPECT_EQ(CardBackArt::Paint(BackDesigns()[0], 280, 392).Width(), 280);
}

TEST(CardBackArt, ShadowIsASoftBlackRoundedRectangle) {
    const int w = 140, h = 196, blur = 12;
    const Bitmap s = CardBackArt::PaintShadow(w, h, blur, 0.5f);
    ASSERT_TRUE(s);
    EXPECT_EQ(s.Width(), w + 2 * blur);
    EXPECT_EQ(s.Height(), h + 2 * blur);
    const Rgba middle = s.PixelAt(s.Width() / 2, s.Height() / 2);
    EXPECT_EQ(middle.r, 0);
    // Opacity 0.5 of 255 is 127.5; the tolerance leaves room for rounding and blur.
    EXPECT_NEAR(middle.a, 128, 2);
    EXPECT_LT(s.PixelAt(0, s.Height() / 2).a, 4);
    EXPECT_LT(s.PixelAt(0, 0).a, 2);
    // Alpha falls steadily across the blurred edge, half strength on the card's edge.
    int last = 256;
    // Walks outward from x = 22, ten pixels inside the card. Starting from 256, above the largest
    // alpha, lets the first step pass, and equal neighbours are accepted.
    for (int x = blur + 10; x >= 0; --x) {
        const int a = s.PixelAt(x, s.Height() / 2).a;
        EXPECT_LE(a, last) << x;
        last = a;
    }
    // The card's own edge lies at x = 12, and 64 is half of the middle's 128.
    EXPECT_NEAR(s.PixelAt(blur, s.Height() / 2).a, 64, 12);
}

}  // namespace
}  // namespace foundation::art
