/*
 * Checks the painted felt and header bar by sampling pixels, with limits loose enough to let the
 * grain through. Brightness and colour are judged on averages over small blocks, while the grain
 * itself is judged between neighbouring pixels. Most checks loop over all designs, so a new one is
 * covered as soon as it is listed.
 */
#include "foundation/art/table_felt_art.h"

#include <gtest/gtest.h>

#include "foundation/art/art_test_util.h"

namespace foundation::art {
namespace {

using testing::ColorDistance;
using testing::MeanColor;
using testing::SamePixels;

TEST(TableFeltArt, FeltIsTheDesignColourLitInTheMiddle) {
    ASSERT_GE(TableDesigns().size(), 4u);
    const int w = 320, h = 180;
    for (const TableDesign& d : TableDesigns()) {
        const Bitmap felt = TableFeltArt::PaintFelt(d, w, h);
        ASSERT_TRUE(felt) << d.name;
        // Averaging 40 x 40 pixels evens out the noise, leaving the lit felt colour.
        const Rgba centre = MeanColor(felt, w / 2 - 20, h / 2 - 20, 40, 40);
        EXPECT_EQ(centre.a, 255);
        EXPECT_LT(ColorDistance(centre, d.felt), 30.0f) << d.name;
        const Rgba corner = MeanColor(felt, 0, 0, 12, 12);
        EXPECT_LT(corner.r + corner.g + corner.b, centre.r + centre.g + centre.b) << d.name;
        // The grain varies pixel to pixel but stays subtle.
        int varied = 0;
        for (int x = w / 2; x < w / 2 + 20; ++x) {
            const float step = ColorDistance(felt.PixelAt(x, h / 2), felt.PixelAt(x + 1, h / 2));
            EXPECT_LT(step, 30.0f);
            if (step > 0.0f) ++varied;
        }
        // More than half of the 20 steps must differ, so flat paint fails here and coarse noise
        // fails the limit above.
        EXPECT_GT(varied, 10) << d.name;
    }
}

TEST(TableFeltArt, SameDesignSamePixelsOtherDesignOtherPixels) {
    const Bitmap a = TableFeltArt::PaintFelt(TableDesigns()[0], 200, 120);
    EXPECT_TRUE(SamePixels(a, TableFeltArt::PaintFelt(TableDesigns()[0], 200, 120)));
    EXPECT_FALSE(SamePixels(a, TableFeltArt::PaintFelt(TableDesigns()[1], 200, 120)));
    EXPECT_EQ(TableDesignForId(3).id, 3);
    EXPECT_EQ(TableDesignForId(42).id, TableDesigns().front().id);
    // A zero width must give an empty bitmap.
    EXPECT_FALSE(TableFeltArt::PaintFelt(TableDesigns()[0], 0, 10));
}

TEST(TableFeltArt, HeaderBarIsSolidAboveItsFadingShadow) {
    for (const TableDesign& d : TableDesigns()) {
        const Bitmap bar = TableFeltArt::PaintHeaderBar(d, 400, 64);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar.PixelAt(200, 10).a, 255);
        // At height 64 the solid part ends at row 56. Row 54 is in the gold rule, and rows 57 to
        // 63 are shadow.
        EXPECT_EQ(bar.PixelAt(200, 54).a, 255);
        EXPECT_LT(bar.PixelAt(200, 63).a, 20);
        EXPECT_GT(bar.PixelAt(200, 57).a, bar.PixelAt(200, 62).a);
    }
    // The original skin's wooden bar is not the tinted one.
    const Rgba wood = TableFeltArt::PaintHeaderBar(TableDesigns()[0], 400, 64).PixelAt(200, 20);
    // The first design's felt has more green than red, so a tint of it would fail this.
    EXPECT_GT(wood.r, wood.g);
}

}  // namespace
}  // namespace foundation::art
