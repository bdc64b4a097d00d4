// Renders every picture of the art onto contact sheets (PNG) when ART_PREVIEW_DIR names a folder,
// so the art can be looked at while it is being drawn:
//   ART_PREVIEW_DIR=build/art_preview ./table_tests --gtest_filter='ContactSheet*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/art/card_back_art.h"
#include "foundation/art/card_face_art.h"
#include "foundation/art/effect_art.h"
#include "foundation/art/pixels.h"
#include "foundation/art/table_felt_art.h"
#include "foundation/art/widget_art.h"

namespace foundation::art {
namespace {

// Lays painted pictures out at fixed pixel positions on one large bitmap per sheet and writes it
// as a PNG. A test builds a `Sheet`, blends pictures onto it from back to front, and hands it to
// `SaveIfAsked`, so the order of the calls decides what covers what. The fixture and the save
// helper both ask `PreviewDir`, which keeps skipping and writing in agreement. Little is asserted:
// a few empty-picture checks and the success of the write; the layout itself is left to the eye.
class Sheet {
public:
    Sheet(int w, int h, Rgba background) : surface_(Bitmap::Create(w, h)) {
        surface_.Fill(background);
    }
    // Blends rather than overwrites, so soft shadows and glows let the felt show through. Whatever
    // must lie underneath has to be put first.
    void Put(const Bitmap& s, int x, int y) { surface_.BlendFrom(s, x, y); }
    const Bitmap& Get() const { return surface_; }

private:
    Bitmap surface_;
};

// An empty variable counts as unset. Otherwise the path built in `SaveIfAsked` would be "/" plus
// the name, which is the root of the file system.
const char* PreviewDir() {
    const char* dir = std::getenv("ART_PREVIEW_DIR");
    return dir != nullptr && *dir != '\0' ? dir : nullptr;
}

void SaveIfAsked(const Sheet& sheet, const std::string& name) {
    if (const char* dir = PreviewDir()) {
        // EXPECT instead of ASSERT: a failed write marks the test as failed, yet the sheets that
        // follow in the same test are still attempted.
        EXPECT_TRUE(sheet.Get().SavePng(std::string(dir) + "/" + name));
    }
}

// The sheets only serve people looking at the art; without a folder to write to they are skipped.
class ContactSheet : public ::testing::Test {
protected:
    // Skipping here keeps the test body from running at all, so a normal test run does not pay for
    // the painting.
    void SetUp() override {
        if (PreviewDir() == nullptr)
            GTEST_SKIP() << "set ART_PREVIEW_DIR to write the contact sheets";
    }
};

TEST_F(ContactSheet, CardFacesOfEveryStyle) {
    FontLookup fonts;
    CardFaceArt faces(fonts);
    const int w = 140, h = 196, gap = 8;
    for (const FrontDesign& design : FrontDesigns()) {
        // Thirteen columns and four rows with a gap on both sides of each card: 13 * 148 + 8 =
        // 1932 by 4 * 204 + 8 = 824 pixels.
        Sheet sheet(13 * (w + gap) + gap, 4 * (h + gap) + gap, Rgba::Hex(0x1E6B3A));
        for (int s = 0; s < 4; ++s) {
            for (int r = 2; r <= 14; ++r) {
                // Rows are suit values 1 to 4 and columns rank values 2 to 14, cast straight from
                // the loop counters. Renumbering either enum would break these loops without a
                // compile error.
                const Bitmap face =
                    faces.Paint(CardIndex(static_cast<Suits>(s + 1), static_cast<Ranks>(r)),
                                design.style, w, h);
                // An empty picture ends the whole test here, so neither this design's sheet nor
                // the later ones are written.
                ASSERT_TRUE(face);
                sheet.Put(face, gap + (r - 2) * (w + gap), gap + s * (h + gap));
            }
        }
        SaveIfAsked(sheet, "faces_" + std::to_string(design.id) + ".png");
    }
}

TEST_F(ContactSheet, CardFacesAtTwiceTheSize) {
    FontLookup fonts;
    CardFaceArt faces(fonts);
    const int w = 280, h = 392, gap = 12;
    // Five cards in a row: 5 * 292 + 12 = 1472 wide. The last card starts at 1180 and ends at
    // 1460, leaving the same 12 pixel margin as on the left.
    Sheet sheet(5 * (w + gap) + gap, h + 2 * gap, Rgba::Hex(0x1E6B3A));
    const CardIndex cards[] = {{Suits::SPADES, Ranks::ACE},
                               {Suits::HEARTS, Ranks::KING},
                               {Suits::DIAMONDS, Ranks::QUEEN},
                               {Suits::CLUBS, Ranks::JACK},
                               {Suits::HEARTS, Ranks::TEN}};
    int x = gap;
    for (const CardIndex& c : cards) {
        sheet.Put(faces.Paint(c, FrontStyle::Classic, w, h), x, gap);
        x += w + gap;
    }
    SaveIfAsked(sheet, "faces_2x.png");

    // The same at 1x, small enough to be seen pixel for pixel.
    Sheet small(5 * (140 + 8) + 8, 196 + 16, Rgba::Hex(0x1E6B3A));
    x = 8;
    for (const CardIndex& c : cards) {
        small.Put(faces.Paint(c, FrontStyle::Classic, 140, 196), x, 8);
        // Card width plus gap, 140 + 8, matching the width given to `small`.
        x += 148;
    }
    SaveIfAsked(small, "faces_1x.png");
}

// Everything that is not a face, on the first table felt: backs, shadow, felts, header bars,
// plates, bubbles, banners, sprites, the hint glow and the coin.
TEST_F(ContactSheet, TableArt) {
    const int w = 140, h = 196;
    Sheet sheet(1280, 1100, Rgba::Hex(0x000000));
    sheet.Put(TableFeltArt::PaintFelt(TableDesigns().front(), 1280, 1100), 0, 0);
    int x = 10;
    for (const BackDesign& d : BackDesigns()) {
        // The 12 taken off is the same 12 passed to `PaintShadow`; the 4 and 6 then push the
        // shadow right and down from the card. It goes on before the back, which covers its
        // middle.
        sheet.Put(CardBackArt::PaintShadow(w, h, 12), x - 12 + 4, 10 - 12 + 6);
        const Bitmap back = CardBackArt::Paint(d, w, h);
        ASSERT_TRUE(back);
        sheet.Put(back, x, 10);
        x += w + 14;
    }
    // Felts of every design with their header bars.
    x = 10;
    // Felts are 300 wide on a step of 312, so four end at 1246 and fit the 1280 sheet; a fifth
    // would start at 1258 and run past the edge.
    for (const TableDesign& d : TableDesigns()) {
        sheet.Put(TableFeltArt::PaintFelt(d, 300, 170), x, 230);
        sheet.Put(TableFeltArt::PaintHeaderBar(d, 300, 40), x, 230);
        x += 312;
    }
    sheet.Put(WidgetArt::PaintScorePlate(PlateSide::Us, 220, 80), 10, 420);
    sheet.Put(WidgetArt::PaintScorePlate(PlateSide::Them, 220, 80), 240, 420);
    // Starts to the right of the second plate, which ends at 460. The four bubbles then end at
    // 1100.
    x = 470;
    for (TailSide t : {TailSide::Down, TailSide::Up, TailSide::Left, TailSide::Right}) {
        sheet.Put(WidgetArt::PaintBidBubble(t, 150, 80), x, 420);
        x += 160;
    }
    sheet.Put(WidgetArt::PaintBanner(Rgba::Hex(0xC0392B), 480, 110), 10, 520);
    sheet.Put(WidgetArt::PaintBanner(Rgba::Hex(0x1F5FBF), 360, 84), 500, 530);
    sheet.Put(EffectArt::PaintSpark(64, Rgba::Hex(0xFFC83D)), 880, 530);
    sheet.Put(EffectArt::PaintSpark(64, Rgba::Hex(0x66CCFF)), 950, 530);
    sheet.Put(EffectArt::PaintStar(96, Rgba::Hex(0xFFD54A)), 1020, 515);
    sheet.Put(EffectArt::PaintCoin(96), 1130, 515);
    sheet.Put(EffectArt::PaintCoin(40), 1130, 620);
    // A hinted card over its glow, next to a plain card with its shadow.
    FontLookup fonts;
    CardFaceArt faces(fonts);
    // The glow bitmap is larger than the card by 16 on each side, so it starts 16 further up and
    // left. That puts its card rectangle exactly at (40, 680), where the queen goes next.
    sheet.Put(EffectArt::PaintHintGlow(w, h, 16, Rgba::Hex(0xFFD54A)), 40 - 16, 680 - 16);
    sheet.Put(faces.Paint(CardIndex(Suits::SPADES, Ranks::QUEEN), FrontStyle::Classic, w, h), 40,
              680);
    sheet.Put(CardBackArt::PaintShadow(w, h, 12), 220 - 12 + 4, 680 - 12 + 6);
    sheet.Put(faces.Paint(CardIndex(Suits::HEARTS, Ranks::SEVEN), FrontStyle::Classic, w, h), 220,
              680);
    sheet.Put(CardBackArt::PaintShadow(w, h, 12), 400 - 12 + 4, 680 - 12 + 6);
    sheet.Put(faces.Paint(CardIndex(Suits::DIAMONDS, Ranks::KING), FrontStyle::EasyRead, w, h), 400,
              680);
    sheet.Put(CardBackArt::PaintShadow(w, h, 12), 580 - 12 + 4, 680 - 12 + 6);
    sheet.Put(faces.Paint(CardIndex(Suits::CLUBS, Ranks::ACE), FrontStyle::FourColor, w, h), 580,
              680);
    SaveIfAsked(sheet, "table_art.png");
}

// A table as the game might show it, to judge the pieces together.
TEST_F(ContactSheet, TableScene) {
    FontLookup fonts;
    CardFaceArt faces(fonts);
    const int w = 1280, h = 720, cw = 110, ch = 154;
    Sheet sheet(w, h, Rgba::Hex(0x000000));
    sheet.Put(TableFeltArt::PaintFelt(TableDesigns()[0], w, h), 0, 0);
    sheet.Put(TableFeltArt::PaintHeaderBar(TableDesigns()[0], w, 72), 0, 0);
    const Bitmap shadow = CardBackArt::PaintShadow(cw, ch, 10);
    const Bitmap back = CardBackArt::Paint(BackDesigns()[0], cw, ch);
    const CardIndex hand[] = {{Suits::DIAMONDS, Ranks::FOUR}, {Suits::DIAMONDS, Ranks::JACK},
                              {Suits::CLUBS, Ranks::TWO},     {Suits::CLUBS, Ranks::NINE},
                              {Suits::CLUBS, Ranks::QUEEN},   {Suits::HEARTS, Ranks::SIX},
                              {Suits::HEARTS, Ranks::TEN},    {Suits::HEARTS, Ranks::ACE},
                              {Suits::SPADES, Ranks::THREE},  {Suits::SPADES, Ranks::EIGHT},
                              {Suits::SPADES, Ranks::JACK},   {Suits::SPADES, Ranks::KING},
                              {Suits::SPADES, Ranks::ACE}};
    // Centres the fan: twelve steps of 56 plus one full card make 782, so x starts at (1280 - 782)
    // / 2 = 249 and the last card ends 249 short of the right edge.
    int x = (w - (12 * 56 + cw)) / 2;
    for (int i = 0; i < 13; ++i) {
        // Card 9, the eight of spades, is the hinted one: it sits at y 526 instead of 552, and its
        // glow goes under its shadow and face.
        const int y = i == 9 ? h - ch - 40 : h - ch - 14;
        if (i == 9)
            sheet.Put(EffectArt::PaintHintGlow(cw, ch, 14, Rgba::Hex(0xFFD54A)), x - 14, y - 14);
        // Less the shadow's 10, then 3 right and 5 down. The loops below write the same offset
        // already summed, as -7 and -5, so a change to the shadow size has to reach them too.
        sheet.Put(shadow, x - 10 + 3, y - 10 + 5);
        sheet.Put(faces.Paint(hand[i], FrontStyle::Classic, cw, ch), x, y);
        x += 56;
    }
    for (int i = 0; i < 13; ++i) {
        sheet.Put(shadow, 440 + i * 30 - 7, 90 - 5);
        sheet.Put(back, 440 + i * 30, 90);
    }
    for (int i = 0; i < 13; ++i) {
        // Both side hands share one loop. Thirteen backs on a step of 18 run from y 170 to 386 +
        // 154 = 540; the right column mirrors the left, 30 from its edge.
        sheet.Put(shadow, 30 - 7, 170 + i * 18 - 5);
        sheet.Put(back, 30, 170 + i * 18);
        sheet.Put(shadow, w - 30 - cw - 7, 170 + i * 18 - 5);
        sheet.Put(back, w - 30 - cw, 170 + i * 18);
    }
    const CardIndex trick[] = {
        {Suits::HEARTS, Ranks::KING}, {Suits::HEARTS, Ranks::TWO}, {Suits::SPADES, Ranks::FIVE}};
    const int tx[] = {520, 590, 660}, ty[] = {300, 270, 300};
    // The cards are 110 wide but 70 apart, so later ones overlap earlier ones by 40, in the order
    // of `trick`.
    for (int i = 0; i < 3; ++i) {
        sheet.Put(shadow, tx[i] - 7, ty[i] - 5);
        sheet.Put(faces.Paint(trick[i], FrontStyle::Classic, cw, ch), tx[i], ty[i]);
    }
    sheet.Put(WidgetArt::PaintScorePlate(PlateSide::Us, 200, 64), 20, 4);
    // 220 is the plate's 200 plus a margin of 20, mirroring the left plate. A height of 64 at y 4
    // leaves 4 above and below in the 72 pixel bar.
    sheet.Put(WidgetArt::PaintScorePlate(PlateSide::Them, 200, 64), w - 220, 4);
    sheet.Put(WidgetArt::PaintBidBubble(TailSide::Left, 130, 60), 30 + cw + 10, 260);
    // 90 + ch + 6 is 6 pixels below the top hand, so the upward tail points at it.
    sheet.Put(WidgetArt::PaintBidBubble(TailSide::Up, 130, 60), 580, 90 + ch + 6);
    sheet.Put(WidgetArt::PaintBanner(Rgba::Hex(0xC0392B), 420, 90), 430, 470);
    sheet.Put(EffectArt::PaintStar(90, Rgba::Hex(0xFFD54A)), 690, 280);
    sheet.Put(EffectArt::PaintCoin(44), 240, 14);
    SaveIfAsked(sheet, "table_scene.png");
}

// The small pieces painted large, to judge their edges.
TEST_F(ContactSheet, WidgetsLarge) {
    Sheet sheet(1400, 700, Rgba::Hex(0x000000));
    // Uses the second design, so the table list must hold at least two entries.
    sheet.Put(TableFeltArt::PaintFelt(TableDesigns()[1], 1400, 700), 0, 0);
    int x = 20;
    for (TailSide t : {TailSide::Down, TailSide::Up, TailSide::Left, TailSide::Right}) {
        sheet.Put(WidgetArt::PaintBidBubble(t, 300, 150), x, 20);
        x += 330;
    }
    sheet.Put(WidgetArt::PaintScorePlate(PlateSide::Us, 440, 150), 20, 200);
    sheet.Put(EffectArt::PaintSpark(160, Rgba::Hex(0xFFC83D)), 500, 190);
    sheet.Put(EffectArt::PaintStar(200, Rgba::Hex(0xFFD54A)), 680, 170);
    sheet.Put(EffectArt::PaintCoin(180), 900, 180);
    sheet.Put(WidgetArt::PaintBanner(Rgba::Hex(0xC0392B), 900, 200), 20, 400);
    SaveIfAsked(sheet, "widgets_large.png");
}

}  // namespace
}  // namespace foundation::art
