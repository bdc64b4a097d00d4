/*
 * Draws a playing card face in layers on a supersampled canvas and resolves it to a bitmap. A
 * painter built for one call lays down the paper, then the body the style asks for, then the
 * corner index twice, the second time through a turned placement. Positions and sizes are
 * fractions of the card's width or height, with pixel minimums for thin lines, so the layout
 * scales with the card. Design lookup, suit colours and the corner radius are free functions, so
 * other card shapes can share them.
 */
#include "foundation/art/card_face_art.h"

#include <algorithm>
#include <cmath>

#include "foundation/art/canvas.h"
#include "foundation/art/court_figure.h"
#include "foundation/art/suit_shape.h"

namespace foundation::art {

namespace {

bool IsRed(Suits s) {
    return s == Suits::HEARTS || s == Suits::DIAMONDS;
}
bool IsCourt(Ranks r) {
    return r == Ranks::JACK || r == Ranks::QUEEN || r == Ranks::KING;
}

// Supersampling: enough for smooth edges, less for large cards where the pixels are small anyway.
int SupersampleFor(int width) {
    // The limits are exclusive: a 140 pixel card gets 4, one of exactly 180 gets 3, and one of 280
    // gets 2.
    return width < 180 ? 4 : width < 260 ? 3 : 2;
}

// A pip centre as a fraction of the pip field, independent of card size; ClassicBody turns it into
// pixels.
struct Pip {
    float col;  // 0 left, 0.5 middle, 1 right
    float row;  // 0 top to 1 bottom of the pip field
};

// The standard pip layouts of 2 to 10.
std::vector<Pip> PipLayout(Ranks rank) {
    // Nine and ten have four rows in the side columns, at 0, 1/3, 2/3 and 1. The ten's middle pips
    // sit halfway between the outer pairs of rows, at 1/6 and 5/6.
    const float t = 1.0f / 3.0f;
    switch (rank) {
        case Ranks::TWO:
            return {{0.5f, 0}, {0.5f, 1}};
        case Ranks::THREE:
            return {{0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}};
        case Ranks::FOUR:
            return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        case Ranks::FIVE:
            return {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 1}, {1, 1}};
        case Ranks::SIX:
            return {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}};
        case Ranks::SEVEN:
            return {{0, 0}, {1, 0}, {0.5f, 0.25f}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}};
        case Ranks::EIGHT:
            return {{0, 0},    {1, 0},        {0.5f, 0.25f}, {0, 0.5f},
                    {1, 0.5f}, {0.5f, 0.75f}, {0, 1},        {1, 1}};
        case Ranks::NINE:
            return {{0, 0},     {1, 0},     {0, t}, {1, t}, {0.5f, 0.5f},
                    {0, 2 * t}, {1, 2 * t}, {0, 1}, {1, 1}};
        case Ranks::TEN:
            return {{0, 0},     {1, 0}, {0.5f, t / 2},     {0, t}, {1, t}, {0, 2 * t},
                    {1, 2 * t}, {0, 1}, {0.5f, 1 - t / 2}, {1, 1}};
        // Aces and courts have no layout; ClassicBody returns before asking for one.
        default:
            return {};
    }
}

// Holds what the drawing steps share for one face: the canvas, the size as floats and the suit
// colour. The steps paint over each other, so their order in Paint decides what stays visible.
class FacePainter {
public:
    FacePainter(FontLookup& fonts, const CardIndex& card, FrontStyle style, int w, int h)
        : fonts_(fonts),
          card_(card),
          style_(style),
          w_(static_cast<float>(w)),
          h_(static_cast<float>(h)),
          canvas_(w, h, SupersampleFor(w)),
          color_(SuitColor(card.Suit, style)) {}

    Bitmap Paint() {
        if (!canvas_.Valid()) return Bitmap();
        // The paper covers the whole card, so it has to come before the body and the indices.
        Paper();
        switch (style_) {
            case FrontStyle::Classic:
            case FrontStyle::FourColor:
                ClassicBody();
                break;
            case FrontStyle::EasyRead:
                EasyReadBody();
                break;
        }
        // The corner index, and the same turned half a turn in the opposite corner.
        for (bool turned : {false, true}) {
            // Index and JumboIndex measure from the placement's origin and know nothing of
            // corners. With the origin at (w, h) and a half turn, a point meant for (x, y) lands
            // at (w - x, h - y).
            canvas_.SetPlacement(Placement{turned ? Vec2(w_, h_) : Vec2(0, 0), 1.0f, turned});
            if (style_ == FrontStyle::EasyRead) {
                JumboIndex();
            } else {
                Index();
            }
        }
        // The loop ends with the turned placement active, so it is cleared before the canvas is
        // resolved.
        canvas_.ResetPlacement();
        return canvas_.Resolve();
    }

private:
    void Paper() {
        const float r = CardCornerRadius(w_);
        const float border = std::max(1.0f, w_ / 120.0f);
        const RectF card{0, 0, w_, h_};
        const Rgba edge =
            style_ == FrontStyle::FourColor ? Rgba::Hex(0xB9AE94) : Rgba::Hex(0xA9ADB4);
        const Rgba top =
            style_ == FrontStyle::FourColor ? Rgba::Hex(0xFFFDF4) : Rgba::Hex(0xFFFFFF);
        const Rgba bottom =
            style_ == FrontStyle::FourColor ? Rgba::Hex(0xF8F1DF) : Rgba::Hex(0xF4F5F7);
        const Vec2 c = card.Center();
        const Vec2 half = card.Half();
        // The full outline is filled with the edge colour first; the smaller paper shape then
        // covers all but a ring of width border. Its radius shrinks by the same amount, which
        // keeps the ring even round the corners. A 140 pixel card has a border of about 1.17.
        canvas_.FillSdf(
            card, [&](Vec2 p) { return SdRoundedBox(p, c, half, r); }, edge);
        canvas_.FillSdf(
            card, [&](Vec2 p) { return SdRoundedBox(p, c, half - Vec2(border), r - border); },
            [&](Vec2 p) { return Mix(top, bottom, p.y / h_); });
        if (style_ == FrontStyle::FourColor) {
            // A thin gold rule inside the edge.
            const float inset = w_ * 0.045f;
            const float line = std::max(0.8f, w_ / 160.0f);
            // Taking the absolute distance and subtracting half the line width turns a filled
            // shape into a band centred on its outline. At width 140 the band is 0.875 pixels wide
            // and runs 6.3 pixels inside the card's edge.
            canvas_.FillSdf(
                card,
                [&](Vec2 p) {
                    return std::abs(SdRoundedBox(p, c, half - Vec2(inset), r - inset * 0.6f)) -
                           line * 0.5f;
                },
                Rgba::Hex(0xC9A14A));
        }
    }

    std::string RankText() const { return art::RankText(card_.Rank); }

    void Index() {
        const std::string rank = RankText();
        const float cx = w_ * 0.105f;
        const float top = h_ * 0.045f;
        const float rankH = h_ * 0.105f;
        // Ten is the one rank with two characters, so it takes the condensed face and 0.17 of the
        // card width instead of 0.15.
        const bool ten = rank == "10";
        const FontFace face = ten ? FontFace::SerifCondensedBold : FontFace::SerifBold;
        // The suit sits at a fixed place below the rank, so every index lines up in a fanned hand.
        canvas_.Text(fonts_, face, rank, rankH, Vec2(cx, top), color_, Align::Center, Align::Start,
                     w_ * (ten ? 0.17f : 0.15f));
        // Suits are drawn from their centre, hence the half height added below. On a 196 pixel
        // high card the rank starts at 8.8, and the suit is centred near 39.8 and ends near 46.6.
        const float suitH = h_ * 0.07f;
        SuitShape::Draw(canvas_, card_.Suit, Vec2(cx, top + rankH + h_ * 0.018f + suitH * 0.5f),
                        suitH, color_);
    }

    void JumboIndex() {
        const std::string rank = RankText();
        const float left = w_ * 0.07f;
        const float top = h_ * 0.04f;
        const float rankH = h_ * 0.20f;
        canvas_.Text(fonts_, FontFace::SansCondensedBold, rank, rankH, Vec2(left, top), color_,
                     Align::Start, Align::Start, w_ * 0.42f);
        // The rank is aligned by its left edge but the suit is placed by its centre, so half the
        // suit's width, its height times the aspect ratio, is added to left to line the two up.
        const float suitH = h_ * 0.13f;
        SuitShape::Draw(canvas_, card_.Suit,
                        Vec2(left + suitH * SuitShape::AspectRatio(card_.Suit) * 0.5f + w_ * 0.005f,
                             top + rankH + h_ * 0.025f + suitH * 0.5f),
                        suitH, color_);
    }

    void ClassicBody() {
        if (IsCourt(card_.Rank)) {
            // The panel is centred on the card. At width 140 it runs from x = 28.7 to 111.3, which
            // leaves the side strips for the indices; widening it would run into them.
            const RectF panel{w_ * 0.205f, h_ * 0.085f, w_ * 0.59f, h_ * 0.83f};
            CourtFigure::Draw(canvas_, panel, card_.Rank, card_.Suit,
                              CourtFigure::ColorsFor(color_));
            return;
        }
        if (card_.Rank == Ranks::ACE) {
            if (card_.Suit == Suits::SPADES) {
                OrnateAceOfSpades();
            } else {
                SuitShape::Draw(canvas_, card_.Suit, Vec2(w_ * 0.5f, h_ * 0.5f), h_ * 0.26f,
                                color_);
            }
            return;
        }
        // These bound the pip centres, not their edges. At 140 by 196 the centres lie within x
        // 44.1 to 95.9 and y 40.2 to 155.8, and a pip 25.1 high reaches about 12.5 further up and
        // down. Enlarging pipH or narrowing the field brings neighbouring pips closer to touching.
        const float x0 = w_ * 0.315f, x1 = w_ * 0.685f;
        const float y0 = h_ * 0.205f, y1 = h_ * 0.795f;
        const float pipH = h_ * 0.128f;
        for (const Pip& pip : PipLayout(card_.Rank)) {
            const Vec2 at(x0 + (x1 - x0) * pip.col, y0 + (y1 - y0) * pip.row);
            // Pips in the lower half face the other way, as on a printed card.
            SuitShape::Draw(canvas_, card_.Suit, at, pipH, color_, pip.row > 0.5f);
        }
    }

    void OrnateAceOfSpades() {
        const Vec2 c(w_ * 0.5f, h_ * 0.5f);
        const float size = h_ * 0.46f;
        const Suits s = Suits::SPADES;
        const Rgba gold = Rgba::Hex(0xC9A14A);
        // A flourish behind the spade: a fine oval frame with beads.
        const Vec2 radii(w_ * 0.36f, h_ * 0.33f);
        const float line = std::max(0.8f, w_ / 150.0f);
        // Here the whole line value is subtracted, so the band is about twice line wide, unlike
        // the rule in Paper, which subtracts half.
        canvas_.FillSdf(
            RectF{0, 0, w_, h_}, [&](Vec2 p) { return std::abs(SdEllipse(p, c, radii)) - line; },
            gold);
        // The beads step round the same ellipse as the frame, 15 degrees of the parameter apart,
        // and sit centred on its line.
        for (int i = 0; i < 24; ++i) {
            const float t = i * 6.2831853f / 24;
            canvas_.FillCircle(c + Vec2(std::cos(t) * radii.x, std::sin(t) * radii.y), line * 1.6f,
                               gold);
        }
        // The large spade, a white inner line, and a small engraved spade at its heart.
        SuitShape::Draw(canvas_, s, c, size, color_);
        // The shape's distance is measured at unit size, so the point is divided by size going in
        // and the result multiplied by size to get pixels. Distances are negative inside; adding
        // size * 0.035 moves the zero line inward, about 3.2 pixels on a 196 pixel high card.
        canvas_.FillSdf(
            RectF{c.x - size, c.y - size, size * 2, size * 2},
            [&](Vec2 p) {
                const float d = SuitShape::Distance(s, (p - c) / size) * size;
                return std::abs(d + size * 0.035f) - line * 0.6f;
            },
            [&](Vec2 p) {
                // Only the body of the spade gets the inner line, not the slim foot.
                return SuitShape::Distance(s, (p - c) / size) * size < -size * 0.02f
                           ? Rgba::Hex(0xFFFFFF)
                           : Rgba(0, 0, 0, 0);
            });
        // Drawn last, since the large spade would otherwise cover it.
        SuitShape::Draw(canvas_, s, c + Vec2(0, -size * 0.06f), size * 0.2f, gold);
    }

    void EasyReadBody() {
        const Vec2 c(w_ * 0.5f, h_ * 0.53f);
        if (IsCourt(card_.Rank)) {
            // A monogram medallion: the letter large, the suit below.
            const Rgba tint = Mix(color_, Rgba::Hex(0xFFFFFF), 0.88f);
            const float r = w_ * 0.27f;
            const float line = std::max(1.0f, w_ / 70.0f);
            // The medallion is built from the outside in. A disc in the suit colour is covered by
            // a tinted one smaller by line, leaving a rim, and a thin gold circle goes on top. At
            // width 140 the discs have radii 37.8 and 35.8, and the gold circle 32.6.
            canvas_.FillSdf(
                RectF{0, 0, w_, h_}, [&](Vec2 p) { return SdCircle(p, c, r); }, color_);
            canvas_.FillSdf(
                RectF{0, 0, w_, h_}, [&](Vec2 p) { return SdCircle(p, c, r - line); }, tint);
            canvas_.FillSdf(
                RectF{0, 0, w_, h_},
                [&](Vec2 p) { return std::abs(SdCircle(p, c, r - line * 2.6f)) - line * 0.4f; },
                Rgba::Hex(0xC9A14A));
            canvas_.Text(fonts_, FontFace::SerifBold, RankText(), r * 0.95f,
                         c + Vec2(0, -r * 0.12f), color_);
            SuitShape::Draw(canvas_, card_.Suit, c + Vec2(0, r * 0.58f), r * 0.34f, color_);
            return;
        }
        // Number cards of a suit share the same body, so their rank shows in the jumbo index
        // alone.
        const float size = card_.Rank == Ranks::ACE ? h_ * 0.34f : h_ * 0.28f;
        SuitShape::Draw(canvas_, card_.Suit, c, size, color_);
    }

    // Borrowed, not owned: the lookup must outlive the painter.
    FontLookup& fonts_;
    CardIndex card_;
    FrontStyle style_;
    float w_, h_;
    Canvas canvas_;
    Rgba color_;
};

}  // namespace

// The list is built on the first call and lives on, so returned references stay valid. Its first
// entry is also the fallback for unknown ids, so reordering it changes what they give.
const std::vector<FrontDesign>& FrontDesigns() {
    static const std::vector<FrontDesign> designs = {
        {0, FrontStyle::Classic, "Classic"},
        {1, FrontStyle::EasyRead, "Easy Read"},
        {2, FrontStyle::FourColor, "Four Color"},
    };
    return designs;
}

FrontStyle FrontStyleForId(int id) {
    for (const FrontDesign& d : FrontDesigns())
        if (d.id == id) return d.style;
    return FrontDesigns().front().style;
}

Rgba SuitColor(Suits suit, FrontStyle style) {
    // Diamonds turn blue and clubs green here, while hearts and spades keep their usual colours. A
    // value outside the four suits leaves the switch and gets the colour chosen below.
    if (style == FrontStyle::FourColor) {
        switch (suit) {
            case Suits::SPADES:
                return Rgba::Hex(0x1A1A1A);
            case Suits::HEARTS:
                return Rgba::Hex(0xC8102E);
            case Suits::DIAMONDS:
                return Rgba::Hex(0x1E5BC6);
            case Suits::CLUBS:
                return Rgba::Hex(0x1D8A3C);
        }
    }
    return IsRed(suit) ? Rgba::Hex(0xC8102E) : Rgba::Hex(0x1A1A1A);
}

// Paper and MakeAroundCard both take the radius from here, which keeps outlines drawn around a
// card in step with its face. A 140 pixel card gets 10.5.
float CardCornerRadius(float cardWidth) {
    return cardWidth * 0.075f;
}

// Only prepares the surface and the geometry; the caller draws. A 140 by 196 card with margin 12
// gives a 164 by 220 picture with centre (82, 110) and half size (70, 98).
AroundCard MakeAroundCard(int cardWidth, int cardHeight, int margin) {
    AroundCard around;
    around.picture = Bitmap::Create(cardWidth + 2 * margin, cardHeight + 2 * margin);
    around.center = glm::vec2(around.picture.Width() * 0.5f, around.picture.Height() * 0.5f);
    around.half = glm::vec2(cardWidth * 0.5f, cardHeight * 0.5f);
    around.radius = CardCornerRadius(static_cast<float>(cardWidth));
    return around;
}

Bitmap CardFaceArt::Paint(const CardIndex& card, FrontStyle style, int width, int height) {
    // Empty sizes stop here, before a canvas is made or anything is divided by the height. The
    // caller gets an empty bitmap, which tests as false.
    if (width <= 0 || height <= 0) return Bitmap();
    FacePainter painter(fonts_, card, style, width, height);
    return painter.Paint();
}

}  // namespace foundation::art
