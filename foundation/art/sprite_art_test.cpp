// The widget backgrounds and effect sprites: shape and colour where it matters.
#include <gtest/gtest.h>

#include "foundation/art/art_test_util.h"
#include "foundation/art/effect_art.h"
#include "foundation/art/widget_art.h"

namespace foundation::art {
namespace {

using testing::SamePixels;

TEST(WidgetArt, PlatesAreBlueForUsAndRedForThem) {
    const Bitmap us = WidgetArt::PaintScorePlate(PlateSide::Us, 200, 72);
    const Bitmap them = WidgetArt::PaintScorePlate(PlateSide::Them, 200, 72);
    ASSERT_TRUE(us);
    ASSERT_TRUE(them);
    // On a 72 pixel high plate the gloss ends near row 35, so row 50 shows the plain side colour.
    const Rgba u = us.PixelAt(100, 50);
    const Rgba t = them.PixelAt(100, 50);
    EXPECT_GT(u.b, u.r + 40);
    EXPECT_GT(t.r, t.b + 40);
    EXPECT_EQ(u.a, 255);
    // The corner radius is 0.24 * 72, about 17 pixels, which leaves the outermost corner empty.
    EXPECT_EQ(us.PixelAt(0, 0).a, 0);
    // The rim is gold.
    const Rgba rim = us.PixelAt(100, 1);
    EXPECT_GT(rim.r, rim.b + 60);
}

TEST(WidgetArt, BubbleTailPointsWhereAsked) {
    const int w = 150, h = 80;
    struct Case {
        TailSide side;
        float tipX, tipY;    // just outside the body, where the tail leaves it
        int otherX, otherY;  // beside the body along the same edge: empty
    };
    // At 150 x 80 the tail takes 0.26 * 80 = 20.8 pixels from its side of the body. For Down the
    // body therefore ends at y = 59.2, and the tip sample falls on row 62, inside the tail but
    // outside the body.
    const RectF down = WidgetArt::BidBubbleBody(TailSide::Down, w, h);
    const RectF up = WidgetArt::BidBubbleBody(TailSide::Up, w, h);
    const RectF left = WidgetArt::BidBubbleBody(TailSide::Left, w, h);
    const RectF right = WidgetArt::BidBubbleBody(TailSide::Right, w, h);
    const Case cases[] = {
        {TailSide::Down, w * 0.36f, down.y + down.h + 3, w - 20, h - 8},
        {TailSide::Up, w * 0.36f, up.y - 3, w - 20, 8},
        {TailSide::Left, left.x - 3, h * 0.45f, 7, 10},
        {TailSide::Right, right.x + right.w + 3, h * 0.45f, w - 7, 10},
    };
    for (const Case& c : cases) {
        const Bitmap bubble = WidgetArt::PaintBidBubble(c.side, w, h);
        ASSERT_TRUE(bubble);
        const RectF body = WidgetArt::BidBubbleBody(c.side, w, h);
        const Rgba middle =
            bubble.PixelAt(static_cast<int>(body.Center().x), static_cast<int>(body.Center().y));
        EXPECT_EQ(middle.a, 255);
        // The fill runs from white to a pale grey whose red is 233, so 220 leaves a margin while
        // still ruling out the dark outline.
        EXPECT_GT(middle.r, 220);
        EXPECT_GT(bubble.PixelAt(static_cast<int>(c.tipX), static_cast<int>(c.tipY)).a, 200)
            << static_cast<int>(c.side);
        EXPECT_LT(bubble.PixelAt(c.otherX, c.otherY).a, 60) << static_cast<int>(c.side);
    }
}

TEST(WidgetArt, BannerHasItsColourInTheBandAndNotchedEnds) {
    const Rgba red = Rgba::Hex(0xC0392B);
    const Bitmap banner = WidgetArt::PaintBanner(red, 400, 100);
    ASSERT_TRUE(banner);
    // At height 100 the band runs from row 6 to row 72. Row 40 is close to its middle, where the
    // shading factor passes through 1, and it is clear of both gold rules.
    const Rgba band = banner.PixelAt(200, 40);
    EXPECT_LT(testing::ColorDistance(band, red), 50.0f);
    EXPECT_EQ(banner.PixelAt(0, 2).a, 0);
    // The notch cuts into the outer end of the ribbon.
    EXPECT_EQ(banner.PixelAt(2, 61).a, 0);
    // Row 61 is the middle of the ribbon end, where the notch is deepest: 0.38 * 64, about 24
    // pixels. So x = 2 is open and x = 30 is solid.
    EXPECT_EQ(banner.PixelAt(30, 61).a, 255);
}

TEST(EffectArt, SparkStarAndCoinAreRoundSpritesWithTheirColour) {
    const Bitmap spark = EffectArt::PaintSpark(64, Rgba::Hex(0xFFC83D));
    ASSERT_TRUE(spark);
    EXPECT_GT(spark.PixelAt(32, 32).a, 240);
    EXPECT_EQ(spark.PixelAt(0, 0).a, 0);
    EXPECT_GT(spark.PixelAt(32, 32).a, spark.PixelAt(44, 32).a);
    // The two samples below lie 24 and about 22.6 pixels from the centre. The nearer one is the
    // fainter, so direction makes the difference and not distance.
    const Bitmap star = EffectArt::PaintStar(64, Rgba::Hex(0xFFD54A));
    // Rays along the axes reach further than between them.
    EXPECT_GT(star.PixelAt(32, 8).a, star.PixelAt(16, 16).a + 30);
    const Bitmap coin = EffectArt::PaintCoin(64);
    ASSERT_TRUE(coin);
    const Rgba rim = coin.PixelAt(6, 32);
    EXPECT_EQ(rim.a, 255);
    EXPECT_GT(rim.r, rim.b + 80);
    EXPECT_EQ(coin.PixelAt(1, 1).a, 0);
    // Painting twice must give the same pixels.
    EXPECT_TRUE(SamePixels(coin, EffectArt::PaintCoin(64)));
}

TEST(EffectArt, HintGlowIsBrightOnTheCardEdgeAndFadesOutwards) {
    const int w = 140, h = 196, glow = 16;
    const Bitmap hint = EffectArt::PaintHintGlow(w, h, glow, Rgba::Hex(0xFFD54A));
    ASSERT_TRUE(hint);
    // The sprite is larger than the card by the glow on each side, which puts the card's left edge
    // at x = 16. The samples use the middle row, away from the corners.
    EXPECT_EQ(hint.Width(), w + 2 * glow);
    const int y = hint.Height() / 2;
    EXPECT_GT(hint.PixelAt(glow, y).a, 230);
    EXPECT_GT(hint.PixelAt(glow - 6, y).a, hint.PixelAt(glow - 12, y).a);
    EXPECT_LT(hint.PixelAt(0, y).a, 30);
    // 30 pixels inside the card the glow must be almost gone, so that it does not tint the face.
    EXPECT_LT(hint.PixelAt(glow + 30, y).a, 10);
}

}  // namespace
}  // namespace foundation::art
