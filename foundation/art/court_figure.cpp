/*
 * Draws a court card's panel by painting one half figure twice, upright and turned about the
 * panel's centre, with each pass clipped to its own half. The half is described in units of a
 * quarter of the panel height, and the canvas placement turns those into pixels, so the same
 * numbers serve any panel size. Inside a half, shapes are layered from back to front, and a
 * second, slightly larger placement is switched in for the head and its ornaments. Placement and
 * clip are state held by the canvas, so they have to be put back before the frame's last lines are
 * drawn.
 */
#include "foundation/art/court_figure.h"

#include <algorithm>
#include <cmath>

#include "foundation/art/suit_shape.h"

namespace foundation::art {

namespace {

const Rgba kSkin = Rgba::Hex(0xF6D5B0);
const Rgba kWhite = Rgba::Hex(0xFFFFFF);

// Strings the pieces of an outline together in the order given. Nothing is sorted or closed, so
// the parts must follow one another around the shape.
std::vector<Vec2> Join(std::initializer_list<std::vector<Vec2>> parts) {
    std::vector<Vec2> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Flips the points to the other side and also reverses them. A right half running from top to
// bottom is then followed by a left half running from bottom to top, which gives one continuous
// outline. Without the reversal the outline would jump back to the top and cross itself.
std::vector<Vec2> Mirror(const std::vector<Vec2>& pts) {
    std::vector<Vec2> out;
    for (auto it = pts.rbegin(); it != pts.rend(); ++it)
        out.emplace_back(-it->x, it->y);
    return out;
}

// Outline stroke of a closed polygon, then its fill on top: a crisp inked edge.
void Inked(Canvas& c, const std::vector<Vec2>& pts, Rgba fill, Rgba ink, float width) {
    // The fill hides the inner half of the stroke, so about half of `width` stays visible, outside
    // the shape.
    c.Polyline(pts, width, ink, true);
    c.FillPolygon(pts, fill);
}

void InkedCircle(Canvas& c, Vec2 center, float r, Rgba fill, Rgba ink, float width) {
    // Here the full width stays visible, centred on `r`: a radius of 0.12 with width 0.035 gives
    // an ink disc of 0.1375 under a fill of 0.1025.
    c.FillCircle(center, r + width * 0.5f, ink);
    c.FillCircle(center, r - width * 0.5f, fill);
}

// One half of the figure in half-panel units: y from -2 (panel edge) to 0 (the middle line),
// x from -halfWidth to halfWidth.
void DrawHalf(Canvas& c, Ranks rank, Suits suit, const CourtFigure::Colors& k, float halfWidth) {
    // Line width in figure units. On a panel 196 high a unit is 49 pixels, so this is about 1.7
    // pixels.
    const float lw = 0.035f;
    const bool king = rank == Ranks::KING;
    const bool queen = rank == Ranks::QUEEN;
    const bool jack = rank == Ranks::JACK;
    const Vec2 head(0.0f, -1.12f);
    const float headR = 0.29f;

    // Behind the figure: the jack's halberd, the king's sceptre.
    if (jack) {
        // Measured from the panel's side, so the staff keeps its distance from the frame when the
        // proportions change. The hand further down uses the same expression and must move with
        // it.
        const float x = halfWidth - 0.20f;
        // A wide ink line under a narrower coloured one leaves 0.02 of outline on both sides.
        c.Line(Vec2(x, -0.05f), Vec2(x, -1.70f), 0.08f, k.ink);
        c.Line(Vec2(x, -0.05f), Vec2(x, -1.70f), 0.04f, Rgba::Hex(0x9A6A35));
        Inked(c,
              {Vec2(x, -1.97f), Vec2(x + 0.11f, -1.70f), Vec2(x, -1.60f), Vec2(x - 0.11f, -1.70f)},
              Rgba::Hex(0xD4D9E0), k.ink, lw);
    }
    if (king) {
        const float x = halfWidth - 0.20f;
        c.Line(Vec2(x, -0.05f), Vec2(x, -1.62f), 0.10f, k.ink);
        c.Line(Vec2(x, -0.05f), Vec2(x, -1.62f), 0.06f, k.gold);
        InkedCircle(c, Vec2(x, -1.70f), 0.12f, k.gold, k.ink, lw);
        c.Line(Vec2(x, -1.80f), Vec2(x, -1.96f), 0.05f, k.ink);
        c.Line(Vec2(x - 0.08f, -1.89f), Vec2(x + 0.08f, -1.89f), 0.05f, k.ink);
    }
    // Kept so that the body's placement can be restored after each switch to the head's.
    const Placement body = c.CurrentPlacement();
    // The head and what it wears are drawn a little larger than the body, as on printed cards.
    const Vec2 pivot(0.0f, -0.78f);
    const float headScale = 1.14f;
    Placement headPlacement = body;
    headPlacement.scale = body.scale * headScale;
    // Chooses the origin so that the pivot, at the neck, lands on the same canvas point at both
    // scales and the head does not drift off the shoulders. Upright with origin y 100 and scale
    // 50, the pivot is at 100 - 39 = 61; at scale 57 the origin becomes 61 + 44.46 = 105.46. In
    // the turned half the pivot's sign flips.
    headPlacement.origin = body.Apply(pivot) - (body.turned ? -pivot : pivot) * headPlacement.scale;
    // The queen's long hair falls behind her shoulders.
    if (queen) {
        c.SetPlacement(headPlacement);
        const auto hair = Join({CubicBezier(Vec2(0.0f, -1.48f), Vec2(0.42f, -1.50f),
                                            Vec2(0.50f, -1.0f), Vec2(0.46f, -0.62f), 10),
                                CubicBezier(Vec2(0.46f, -0.62f), Vec2(0.20f, -0.70f),
                                            Vec2(0.10f, -0.9f), Vec2(0.0f, -0.9f), 8)});
        // Has to come before the robe, which then covers the lower ends of the hair.
        Inked(c, Join({hair, Mirror(hair)}), Rgba::Hex(0xD9A441), k.ink, lw);
        c.SetPlacement(body);
    }

    // Shoulders and robe.
    const auto shoulder = Join({CubicBezier(Vec2(0.0f, -0.80f), Vec2(0.40f, -0.82f),
                                            Vec2(0.68f, -0.74f), Vec2(0.72f, -0.40f), 12),
                                {Vec2(0.74f, 0.02f), Vec2(0.0f, 0.02f)}});
    // The hem lies at 0.02, just past the middle line. Its ink stroke begins at 0.02 - 0.0175 =
    // 0.0025, so the clip set in `Draw` removes it and no dark line shows where the halves meet.
    // The sleeves and the chest band end at 0.02 for the same reason.
    const auto robe = Join({shoulder, Mirror(shoulder)});
    Inked(c, robe, k.suit, k.ink, lw);
    // Accent sleeves with gold edges.
    const auto sleeve =
        Join({CubicBezier(Vec2(0.44f, -0.79f), Vec2(0.64f, -0.74f), Vec2(0.71f, -0.62f),
                          Vec2(0.72f, -0.40f), 8),
              {Vec2(0.74f, 0.02f), Vec2(0.44f, 0.02f)},
              QuadBezier(Vec2(0.44f, 0.02f), Vec2(0.40f, -0.40f), Vec2(0.44f, -0.79f), 6)});
    Inked(c, sleeve, k.accent, k.ink, lw);
    Inked(c, Mirror(sleeve), k.accent, k.ink, lw);
    // Two straight pieces per side trace the sleeve's curved inner edge. They meet at x 0.42,
    // which is where the curve has its midpoint.
    c.Line(Vec2(0.44f, 0.0f), Vec2(0.42f, -0.40f), 0.05f, k.gold);
    c.Line(Vec2(-0.44f, 0.0f), Vec2(-0.42f, -0.40f), 0.05f, k.gold);
    c.Line(Vec2(0.42f, -0.40f), Vec2(0.45f, -0.77f), 0.05f, k.gold);
    c.Line(Vec2(-0.42f, -0.40f), Vec2(-0.45f, -0.77f), 0.05f, k.gold);
    // Gold band down the chest with the suit on it.
    Inked(c, {Vec2(-0.11f, -0.78f), Vec2(0.11f, -0.78f), Vec2(0.13f, 0.02f), Vec2(-0.13f, 0.02f)},
          k.gold, k.ink, lw);
    c.FillCircle(Vec2(0.0f, -0.34f), 0.20f, k.ink);
    // The white disc keeps the suit mark readable against the gold and leaves an ink ring of
    // 0.025.
    c.FillCircle(Vec2(0.0f, -0.34f), 0.175f, kWhite);
    SuitShape::Draw(c, suit, Vec2(0.0f, -0.34f), 0.22f, k.suit);
    // Embroidery on the robe and a belt at the waist, where the two halves meet.
    for (float x : {-0.29f, 0.29f})
        for (float y : {-0.64f, -0.46f, -0.28f})
            c.FillCircle(Vec2(x, y), 0.03f, Shade(k.gold, 1.05f));
    Inked(c, {Vec2(-0.44f, -0.15f), Vec2(0.44f, -0.15f), Vec2(0.44f, -0.06f), Vec2(-0.44f, -0.06f)},
          Shade(k.gold, 0.9f), k.ink, lw);
    // A hand on the staff, the sceptre or the rose.
    if (king || jack) {
        InkedCircle(c, Vec2(halfWidth - 0.20f, -0.52f), 0.09f, kSkin, k.ink, lw);
    } else {
        // The rose's stem is drawn later in the larger head placement. Converted to body units it
        // runs from about (-0.66, -0.23) to (-0.75, -1.09) and passes x -0.69 at this height, so
        // it crosses the hand. Changing `headScale` or the pivot would pull them apart.
        InkedCircle(c, Vec2(-0.69f, -0.52f), 0.085f, kSkin, k.ink, lw);
    }

    // From here until the body placement returns, all coordinates are enlarged by 1.14 around the
    // pivot.
    c.SetPlacement(headPlacement);
    // Collar: ermine for the king, lace for the queen, a plain turned collar for the jack.
    if (king) {
        const auto collar =
            Join({QuadBezier(Vec2(-0.46f, -0.74f), Vec2(0.0f, -0.50f), Vec2(0.46f, -0.74f), 12),
                  QuadBezier(Vec2(0.46f, -0.74f), Vec2(0.0f, -0.86f), Vec2(-0.46f, -0.74f), 12)});
        Inked(c, collar, kWhite, k.ink, lw);
        // The collar spans y -0.80 to -0.62 at its middle and narrows towards the ends; spots at
        // -0.72 stay inside it even at x 0.30.
        for (float x : {-0.30f, -0.12f, 0.12f, 0.30f})
            c.FillCircle(Vec2(x, -0.72f), 0.025f, k.ink);
    } else if (queen) {
        // Seven discs 0.12 apart and 0.14 across, so they overlap into a ruffle. The outermost sit
        // 0.036 lower, which bends the row around the neck.
        for (int i = -3; i <= 3; ++i) {
            const float x = i * 0.12f;
            InkedCircle(c, Vec2(x, -0.76f + std::abs(i) * 0.012f), 0.07f, kWhite, k.ink, lw * 0.8f);
        }
    } else {
        Inked(c, {Vec2(-0.36f, -0.78f), Vec2(0.36f, -0.78f), Vec2(0.0f, -0.58f)}, k.accent, k.ink,
              lw);
    }

    // Neck and face.
    Inked(c, {Vec2(-0.09f, -0.98f), Vec2(0.09f, -0.98f), Vec2(0.10f, -0.78f), Vec2(-0.10f, -0.78f)},
          kSkin, k.ink, lw);
    // The hair must precede the face. Its disc is 0.05 larger and 0.04 higher, so the face leaves
    // a band of about 0.09 on top and only 0.01 under the chin.
    if (jack) {
        // Short hair framing the face below the cap.
        InkedCircle(c, head + Vec2(0.0f, -0.04f), headR + 0.05f, Rgba::Hex(0x7A4A22), k.ink, lw);
    }
    InkedCircle(c, head, headR, kSkin, k.ink, lw);
    // Eyes, nose, mouth.
    c.FillCircle(head + Vec2(-0.10f, -0.03f), 0.028f, k.ink);
    c.FillCircle(head + Vec2(0.10f, -0.03f), 0.028f, k.ink);
    c.Line(head + Vec2(0.0f, 0.0f), head + Vec2(-0.02f, 0.09f), 0.022f, k.ink);
    c.Line(head + Vec2(-0.06f, 0.16f), head + Vec2(0.06f, 0.16f), 0.026f, Rgba::Hex(0xB23A3A));
    // Rosy cheeks for the queen.
    if (queen) {
        c.FillCircle(head + Vec2(-0.16f, 0.08f), 0.045f, Rgba::Hex(0xF2A7A0));
        c.FillCircle(head + Vec2(0.16f, 0.08f), 0.045f, Rgba::Hex(0xF2A7A0));
    }

    if (king) {
        // Full beard and moustache.
        const auto beard =
            Join({QuadBezier(Vec2(-0.28f, -1.08f), Vec2(-0.30f, -0.78f), Vec2(0.0f, -0.66f), 10),
                  QuadBezier(Vec2(0.0f, -0.66f), Vec2(0.30f, -0.78f), Vec2(0.28f, -1.08f), 10),
                  QuadBezier(Vec2(0.20f, -1.0f), Vec2(0.0f, -0.90f), Vec2(-0.20f, -1.0f), 8)});
        // Runs from one cheek down to the chin and up the other, then back across below the mouth.
        // The tip at -0.66 falls over neck and collar, so both must already be drawn.
        Inked(c, beard, Rgba::Hex(0x8B5E34), k.ink, lw);
        c.Line(head + Vec2(-0.16f, 0.11f), head + Vec2(0.0f, 0.07f), 0.05f, Rgba::Hex(0x6E4524));
        c.Line(head + Vec2(0.16f, 0.11f), head + Vec2(0.0f, 0.07f), 0.05f, Rgba::Hex(0x6E4524));
        // Crown with three points and jewels.
        const auto crown = std::vector<Vec2>{
            Vec2(-0.30f, -1.32f), Vec2(-0.34f, -1.74f), Vec2(-0.16f, -1.54f), Vec2(0.0f, -1.80f),
            Vec2(0.16f, -1.54f),  Vec2(0.34f, -1.74f),  Vec2(0.30f, -1.32f)};
        Inked(c, crown, k.gold, k.ink, lw);
        Inked(
            c,
            {Vec2(-0.31f, -1.44f), Vec2(0.31f, -1.44f), Vec2(0.30f, -1.32f), Vec2(-0.30f, -1.32f)},
            Shade(k.gold, 0.85f), k.ink, lw);
        // The balls sit 0.02 above the crown's three points and have to follow them if the crown
        // is reshaped.
        for (Vec2 tip : {Vec2(-0.34f, -1.76f), Vec2(0.0f, -1.82f), Vec2(0.34f, -1.76f)})
            InkedCircle(c, tip, 0.05f, k.gold, k.ink, lw * 0.8f);
        c.FillCircle(Vec2(0.0f, -1.38f), 0.05f, Rgba::Hex(0xC8102E));
        c.FillCircle(Vec2(-0.18f, -1.38f), 0.035f, k.accent);
        c.FillCircle(Vec2(0.18f, -1.38f), 0.035f, k.accent);
    } else if (queen) {
        // Fringe of hair and a low tiara of pearls.
        const auto fringe =
            Join({QuadBezier(Vec2(-0.30f, -1.14f), Vec2(-0.30f, -1.46f), Vec2(0.0f, -1.44f), 10),
                  QuadBezier(Vec2(0.0f, -1.44f), Vec2(0.30f, -1.46f), Vec2(0.30f, -1.14f), 10),
                  QuadBezier(Vec2(0.22f, -1.26f), Vec2(0.0f, -1.36f), Vec2(-0.22f, -1.26f), 8)});
        Inked(c, fringe, Rgba::Hex(0xD9A441), k.ink, lw);
        // Three humps from left to right; the closing edge of the polygon forms the straight base
        // at -1.40.
        const auto tiara =
            Join({{Vec2(-0.26f, -1.40f)},
                  QuadBezier(Vec2(-0.26f, -1.40f), Vec2(-0.20f, -1.62f), Vec2(-0.10f, -1.52f), 6),
                  QuadBezier(Vec2(-0.10f, -1.52f), Vec2(0.0f, -1.80f), Vec2(0.10f, -1.52f), 8),
                  QuadBezier(Vec2(0.10f, -1.52f), Vec2(0.20f, -1.62f), Vec2(0.26f, -1.40f), 6)});
        Inked(c, tiara, k.gold, k.ink, lw);
        for (Vec2 pearl : {Vec2(-0.20f, -1.60f), Vec2(0.0f, -1.76f), Vec2(0.20f, -1.60f)})
            InkedCircle(c, pearl, 0.045f, kWhite, k.ink, lw * 0.8f);
        c.FillCircle(Vec2(0.0f, -1.50f), 0.05f, k.accent);
        // A rose held up at the side.
        c.Line(Vec2(-0.58f, -0.30f), Vec2(-0.66f, -1.05f), 0.04f, Rgba::Hex(0x2E7D32));
        for (int i = 0; i < 5; ++i) {
            const float t = i * 6.2831853f / 5;
            // Petals stand 72 degrees apart on a circle of 0.085. Neighbours are about 0.10 apart
            // and 0.13 across, so they overlap, and the gold disc afterwards covers the small
            // opening left in the middle.
            InkedCircle(c, Vec2(-0.66f, -1.16f) + Vec2(std::cos(t), std::sin(t)) * 0.085f, 0.065f,
                        Rgba::Hex(0xD8344A), k.ink, lw * 0.7f);
        }
        c.FillCircle(Vec2(-0.66f, -1.16f), 0.05f, k.gold);
    } else {
        // Jack: a soft cap with a feather sweeping back.
        const auto cap =
            Join({QuadBezier(Vec2(-0.40f, -1.30f), Vec2(-0.30f, -1.72f), Vec2(0.10f, -1.66f), 10),
                  QuadBezier(Vec2(0.10f, -1.66f), Vec2(0.42f, -1.58f), Vec2(0.40f, -1.30f), 10)});
        Inked(c, cap, k.accent, k.ink, lw);
        Inked(
            c,
            {Vec2(-0.40f, -1.36f), Vec2(0.40f, -1.36f), Vec2(0.40f, -1.28f), Vec2(-0.40f, -1.28f)},
            k.gold, k.ink, lw);
        const auto feather = Join({CubicBezier(Vec2(0.18f, -1.60f), Vec2(0.28f, -1.90f),
                                               Vec2(-0.30f, -1.90f), Vec2(-0.58f, -1.70f), 12),
                                   CubicBezier(Vec2(-0.58f, -1.70f), Vec2(-0.30f, -1.78f),
                                               Vec2(0.08f, -1.78f), Vec2(0.08f, -1.60f), 12)});
        // Moved a quarter of the way to white, so the feather differs from the suit colour of the
        // robe. It follows the cap because its root lies on it.
        Inked(c, feather, Mix(k.suit, kWhite, 0.25f), k.ink, lw);
        c.Polyline(CubicBezier(Vec2(0.13f, -1.62f), Vec2(0.16f, -1.82f), Vec2(-0.30f, -1.84f),
                               Vec2(-0.56f, -1.71f), 10),
                   lw * 0.7f, kWhite);
    }

    // Back to body units, so the mark keeps its distance from the panel's corner whatever the
    // head's scale. It stands on the side opposite the staff.
    c.SetPlacement(body);
    // The small suit mark by the head, as on printed court cards.
    SuitShape::Draw(c, suit, Vec2(-halfWidth + 0.26f, -1.72f), 0.30f, k.suit);
}

}  // namespace

// The accent depends on how far blue exceeds red. A suit colour of 0x1F5FBF has blue 191 against
// 31 + 40 = 71 and gets the red accent; 0x1B1B1B has 27 against 67 and gets the blue one.
CourtFigure::Colors CourtFigure::ColorsFor(Rgba suitColor) {
    Colors k;
    k.suit = suitColor;
    // A blue suit colour needs another second colour to stay apart from it.
    k.accent = suitColor.b > suitColor.r + 40 ? Rgba::Hex(0xB8322F) : Rgba::Hex(0x2F5DAA);
    k.gold = Rgba::Hex(0xE6B43C);
    k.paper = Rgba::Hex(0xFFF6DE);
    k.ink = Rgba::Hex(0x1B1B1B);
    return k;
}

void CourtFigure::Draw(Canvas& c, const RectF& panel, Ranks rank, Suits suit, const Colors& k) {
    const Placement saved = c.CurrentPlacement();
    // Two pixels on a panel 140 wide, and never below one, so the frame survives on small cards.
    const float line = std::max(1.0f, panel.w / 70.0f);
    const float radius = panel.w * 0.05f;
    // The negative inset makes this rectangle larger than the panel, and the paper then covers all
    // but the rim. The frame therefore lies outside `panel`, and the caller has to leave `line`
    // pixels around it.
    c.FillRoundedRect(panel.Inset(-line), radius + line, k.suit);
    c.FillRoundedRect(panel, radius, k.paper);

    const float unit = panel.h / 4.0f;
    // The panel's half width in figure units: 100 by 160 gives a unit of 40 and a half width of
    // 1.25. The height must be above zero because of this division.
    const float halfWidth = panel.w * 0.5f / unit;
    const Vec2 center = panel.Center();
    for (bool turned : {false, true}) {
        // Each half stays on its side of the middle line.
        const RectF half{panel.x, turned ? center.y : panel.y, panel.w, panel.h * 0.5f};
        c.SetClip(half);
        c.SetPlacement(Placement{center, unit, turned});
        DrawHalf(c, rank, suit, k, halfWidth);
        // Restored inside the loop, so the second clip and the lines after the loop are given
        // under the caller's placement again.
        c.SetPlacement(saved);
    }
    // The middle line and the ring cross both halves, so the clip of the last pass must go first.
    c.ClearClip();
    c.Line(Vec2(panel.x, center.y), Vec2(panel.x + panel.w, center.y), line * 1.2f, k.gold);
    // A gold rule inside the frame.
    const RectF inner = panel.Inset(line * 1.6f);
    // The corner radius shrinks by the same amount as the rectangle, which keeps the corners
    // parallel to the frame. At width 140 it is 7 - 3.2 = 3.8; at width 20 it would be negative
    // and is held at 0.
    const auto ring = RoundedRectPoints(inner, std::max(0.0f, radius - line * 1.6f), 6);
    c.Polyline(ring, line * 0.9f, k.gold, true);
}

}  // namespace foundation::art
