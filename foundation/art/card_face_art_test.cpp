/*
 * Paints real card faces and checks them by sampling pixels: opacity at chosen points, the mean
 * ink colour in the corners, the number of separate ink shapes and the share of pixels that differ
 * between courts. The helpers decide what counts as ink by distance from a paper colour, so their
 * thresholds depend on the paper staying pale. Sampled rectangles are matched to the painter's
 * layout at 140 by 196, and changing that layout can mean moving them too.
 */
#include "foundation/art/card_face_art.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/art/art_test_util.h"

namespace foundation::art {
namespace {

using testing::ColorDistance;
using testing::NameOf;
using testing::SamePixels;

constexpr int kW = 140;
constexpr int kH = 196;
const Suits kSuits[] = {Suits::DIAMONDS, Suits::CLUBS, Suits::HEARTS, Suits::SPADES};
const FrontStyle kStyles[] = {FrontStyle::Classic, FrontStyle::EasyRead, FrontStyle::FourColor};

// The lookup must be declared before the painter, because members are built in order and art_ is
// bound to fonts_. Each test gets a fresh pair.
class CardFaceArtTest : public ::testing::Test {
protected:
    FontLookup fonts_;
    CardFaceArt art_{fonts_};
};

// Pixels that are clearly ink rather than card paper.
bool IsInk(Rgba p) {
    // The alpha limit drops the faint pixels of the card's outer edge, and the distance limit
    // drops paper shades and weakly blended shape edges.
    return p.a > 200 && ColorDistance(p, Rgba::Hex(0xF8F6F0)) > 130;
}

// Mean colour of the fully inked pixels inside a rectangle (edges blend into the paper).
Rgba InkColor(const Bitmap& s, int x0, int y0, int w, int h, Rgba expected, int* count) {
    const Rgba paper = Rgba::Hex(0xF8F6F0);
    // The limit follows the expected ink: a pixel counts when it is at least 85% as far from the
    // paper as the full colour would be. Only the distance is tested here, so another colour just
    // as far away also enters the mean, and the caller's colour check can then notice it.
    const float solid = ColorDistance(expected, paper) * 0.85f;
    long r = 0, g = 0, b = 0;
    *count = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const Rgba p = s.PixelAt(x, y);
            if (p.a < 250 || ColorDistance(p, paper) < solid) continue;
            r += p.r;
            g += p.g;
            b += p.b;
            ++*count;
        }
    }
    // Callers check the count with a non-fatal expectation and carry on, so an empty result must
    // not divide by zero.
    if (*count == 0) return Rgba(0, 0, 0, 0);
    return Rgba(static_cast<std::uint8_t>(r / *count), static_cast<std::uint8_t>(g / *count),
                static_cast<std::uint8_t>(b / *count));
}

// Separate blobs of ink in a rectangle (4-connected).
int InkBlobs(const Bitmap& s, int x0, int y0, int w, int h) {
    // Marks are stored row by row in the rectangle's own coordinates, while pixel reads add x0 and
    // y0.
    std::vector<int> seen(static_cast<size_t>(w * h), 0);
    int blobs = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // An ink pixel not reached by an earlier fill starts a new blob; the fill below then
            // marks everything joined to it. Shapes that touch only at a corner count as two.
            if (seen[y * w + x] || !IsInk(s.PixelAt(x0 + x, y0 + y))) continue;
            ++blobs;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                const int nx[] = {cx + 1, cx - 1, cx, cx};
                const int ny[] = {cy, cy, cy + 1, cy - 1};
                for (int i = 0; i < 4; ++i) {
                    // The bounds test must come before seen is indexed. It also clips the fill, so
                    // ink outside the rectangle cannot join two blobs inside it.
                    if (nx[i] < 0 || ny[i] < 0 || nx[i] >= w || ny[i] >= h) continue;
                    if (seen[ny[i] * w + nx[i]] || !IsInk(s.PixelAt(x0 + nx[i], y0 + ny[i])))
                        continue;
                    // Marking on push, not on pop, keeps a pixel from being stacked twice by two
                    // neighbours.
                    seen[ny[i] * w + nx[i]] = 1;
                    stack.emplace_back(nx[i], ny[i]);
                }
            }
        }
    }
    return blobs;
}

TEST_F(CardFaceArtTest, EveryCardOfEveryStyleIsARoundedOpaqueCard) {
    for (FrontStyle style : kStyles) {
        for (Suits suit : kSuits) {
            // The numbers 2 to 14 are the enum values from TWO to ACE, which gives 13 ranks for
            // each suit and style.
            for (int r = 2; r <= 14; ++r) {
                const CardIndex card(suit, static_cast<Ranks>(r));
                const Bitmap face = art_.Paint(card, style, kW, kH);
                ASSERT_TRUE(face) << NameOf(card);
                EXPECT_EQ(face.Width(), kW);
                EXPECT_EQ(face.Height(), kH);
                // Rounded corners leave the very corner transparent; the card itself is opaque.
                EXPECT_EQ(face.PixelAt(0, 0).a, 0) << NameOf(card);
                EXPECT_EQ(face.PixelAt(kW - 1, kH - 1).a, 0) << NameOf(card);
                // This point and the next lie just inside the thin border, at the top and the left
                // side, where the card must already be fully opaque.
                EXPECT_EQ(face.PixelAt(kW / 2, 2).a, 255) << NameOf(card);
                EXPECT_EQ(face.PixelAt(3, kH / 2).a, 255) << NameOf(card);
            }
        }
    }
}

TEST_F(CardFaceArtTest, CornerIndicesShowTheSuitColourInBothCorners) {
    for (FrontStyle style : kStyles) {
        for (Suits suit : kSuits) {
            for (Ranks rank : {Ranks::SEVEN, Ranks::QUEEN}) {
                const CardIndex card(suit, rank);
                const Bitmap face = art_.Paint(card, style, kW, kH);
                // Narrow enough to stay clear of a court card's portrait panel.
                const int w = kW * 19 / 100, h = kH / 4;
                const Rgba expected = SuitColor(suit, style);
                // The two rectangles mirror each other through the card's centre: x 1 to 26 and y
                // 4 to 52 above, x 113 to 138 and y 143 to 191 below. Matching ink counts, within
                // a fifth, therefore show that the index was turned and not just moved.
                int top = 0, bottom = 0;
                const Rgba topInk = InkColor(face, 1, 4, w, h, expected, &top);
                const Rgba bottomInk =
                    InkColor(face, kW - 1 - w, kH - 4 - h, w, h, expected, &bottom);
                EXPECT_GT(top, 40) << NameOf(card);
                EXPECT_LT(ColorDistance(topInk, expected), 30.0f) << NameOf(card);
                // The lower corner is the same index turned round: about as much ink, same colour.
                EXPECT_NEAR(bottom, top, top / 5) << NameOf(card);
                EXPECT_LT(ColorDistance(bottomInk, expected), 30.0f) << NameOf(card);
            }
        }
    }
}

TEST_F(CardFaceArtTest, RedAndBlackSuitsDifferInTheClassicStyle) {
    EXPECT_GT(SuitColor(Suits::HEARTS, FrontStyle::Classic).r, 150);
    EXPECT_EQ(SuitColor(Suits::HEARTS, FrontStyle::Classic),
              SuitColor(Suits::DIAMONDS, FrontStyle::Classic));
    EXPECT_LT(SuitColor(Suits::SPADES, FrontStyle::Classic).r, 60);
    EXPECT_EQ(SuitColor(Suits::SPADES, FrontStyle::Classic),
              SuitColor(Suits::CLUBS, FrontStyle::Classic));
    // Four colours: no two suits alike.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT(ColorDistance(SuitColor(kSuits[a], FrontStyle::FourColor),
                                    SuitColor(kSuits[b], FrontStyle::FourColor)),
                      80.0f);
}

TEST_F(CardFaceArtTest, NumberCardsCarryAsManyPipsAsTheirRank) {
    // Easy Read is left out because its number cards show one large symbol whatever the rank.
    for (FrontStyle style : {FrontStyle::Classic, FrontStyle::FourColor}) {
        for (Suits suit : kSuits) {
            for (int r = 2; r <= 10; ++r) {
                const CardIndex card(suit, static_cast<Ranks>(r));
                // The counted area covers x 28 to 111 and y 23 to 170. The count holds only while
                // pips stay apart from each other and index ink stays outside: two touching pips
                // would make one blob too few.
                const Bitmap face = art_.Paint(card, style, kW, kH);
                // The pip field lies between the two corner indices.
                EXPECT_EQ(InkBlobs(face, kW / 5, kH * 12 / 100, kW * 3 / 5, kH * 76 / 100), r)
                    << NameOf(card);
            }
        }
    }
}

TEST_F(CardFaceArtTest, CourtCardsDifferFromEachOther) {
    for (Suits suit : kSuits) {
        const Bitmap j = art_.Paint(CardIndex(suit, Ranks::JACK), FrontStyle::Classic, kW, kH);
        const Bitmap q = art_.Paint(CardIndex(suit, Ranks::QUEEN), FrontStyle::Classic, kW, kH);
        const Bitmap k = art_.Paint(CardIndex(suit, Ranks::KING), FrontStyle::Classic, kW, kH);
        // Share of the portrait's upper half that differs clearly between two ranks.
        auto differing = [](const Bitmap& a, const Bitmap& b) {
            // The area is 70 by 79 pixels, 5530 in all, so a share above 0.1 means more than 553
            // clearly different pixels. The total is counted in the inner loop's step, so it grows
            // whether or not a pixel differs.
            int n = 0, total = 0;
            for (int y = kH / 10; y < kH / 2; ++y) {
                for (int x = kW / 4; x < kW * 3 / 4; ++x, ++total)
                    if (ColorDistance(a.PixelAt(x, y), b.PixelAt(x, y)) > 60.0f) ++n;
            }
            return static_cast<float>(n) / total;
        };
        EXPECT_GT(differing(j, q), 0.1f);
        EXPECT_GT(differing(q, k), 0.1f);
        EXPECT_GT(differing(j, k), 0.1f);
    }
}

TEST_F(CardFaceArtTest, PaintsAtTheRequestedSizeAndRepeatsItself) {
    const CardIndex card(Suits::SPADES, Ranks::ACE);
    const Bitmap big = art_.Paint(card, FrontStyle::Classic, 280, 392);
    EXPECT_EQ(big.Width(), 280);
    EXPECT_EQ(big.Height(), 392);
    // One zero dimension is enough to give an empty bitmap.
    EXPECT_FALSE(art_.Paint(card, FrontStyle::Classic, 0, 196));
    for (FrontStyle style : kStyles) {
        const CardIndex king(Suits::HEARTS, Ranks::KING);
        // Both paintings share one font lookup, so this also shows that earlier use of it leaves
        // the picture unchanged.
        EXPECT_TRUE(SamePixels(art_.Paint(king, style, kW, kH), art_.Paint(king, style, kW, kH)));
    }
}

TEST(FrontDesigns, IdsMapToStylesAndUnknownIdsToTheFirst) {
    ASSERT_GE(FrontDesigns().size(), 3u);
    // The lookup returns the first match, so two designs with the same id but different styles
    // would fail here.
    for (const FrontDesign& d : FrontDesigns())
        EXPECT_EQ(FrontStyleForId(d.id), d.style);
    EXPECT_EQ(FrontStyleForId(99), FrontDesigns().front().style);
}

TEST(FontLookupFallback, FacesStillPaintWhenNoFontIsFound) {
    FontLookup none(std::vector<std::filesystem::path>{"/nonexistent-fonts"});
    // With no font at all the system folders are not searched either, so the index is missing,
    // but the card is still drawn.
    if (!none.Find(FontFace::SerifBold).empty()) GTEST_SKIP();
    CardFaceArt art(none);
    const Bitmap face = art.Paint(CardIndex(Suits::CLUBS, Ranks::TWO), FrontStyle::Classic, kW, kH);
    ASSERT_TRUE(face);
    // The two has pips near the top and bottom only, so the centre is bare paper; full alpha there
    // shows that the card was painted without its rank text.
    EXPECT_EQ(face.PixelAt(kW / 2, kH / 2).a, 255);
}

}  // namespace
}  // namespace foundation::art
