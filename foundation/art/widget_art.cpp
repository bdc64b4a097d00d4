#include "foundation/art/widget_art.h"

#include <algorithm>
#include <cmath>

namespace foundation::art {

namespace {

const Rgba kGold = Rgba::Hex(0xD9B04E);
const Rgba kWhite = Rgba::Hex(0xFFFFFF);

float TailLength(int width, int height) {
    return std::min(width, height) * 0.26f;
}

}  // namespace

Bitmap WidgetArt::PaintScorePlate(PlateSide side, int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap();
    Canvas c(width, height, 2);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const RectF plate{0, 0, w, h};
    const float r = h * 0.24f;
    const float rim = std::max(2.0f, h / 22.0f);
    const Rgba top = side == PlateSide::Us ? Rgba::Hex(0x2B5AA8) : Rgba::Hex(0xA8303F);
    const Rgba bottom = side == PlateSide::Us ? Rgba::Hex(0x10285A) : Rgba::Hex(0x5A1019);
    const Vec2 center = plate.Center();
    // Gold rim, lighter at the top.
    c.FillSdf(
        plate, [&](Vec2 p) { return SdRoundedBox(p, center, plate.Half(), r); },
        [&](Vec2 p) { return Mix(Shade(kGold, 1.2f), Shade(kGold, 0.75f), p.y / h); });
    c.FillSdf(
        plate, [&](Vec2 p) { return SdRoundedBox(p, center, plate.Half() - Vec2(rim), r - rim); },
        [&](Vec2 p) { return Mix(top, bottom, p.y / h); });
    // Gloss over the upper half.
    const RectF gloss{rim * 2, rim * 1.5f, w - rim * 4, h * 0.42f};
    c.FillSdf(
        gloss, [&](Vec2 p) { return SdRoundedBox(p, gloss.Center(), gloss.Half(), r * 0.7f); },
        [&](Vec2 p) {
            return kWhite.WithAlpha(detail::ClampByte(60.0f * (1.0f - (p.y - gloss.y) / gloss.h)));
        });
    return c.Resolve();
}

RectF WidgetArt::BidBubbleBody(TailSide tail, int width, int height) {
    const float t = TailLength(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // One pixel is kept free on every side for the anti-aliased edge.
    switch (tail) {
        case TailSide::Down:
            return RectF{1, 1, w - 2, h - t - 1};
        case TailSide::Up:
            return RectF{1, t, w - 2, h - t - 1};
        case TailSide::Left:
            return RectF{t, 1, w - t - 1, h - 2};
        case TailSide::Right:
            return RectF{1, 1, w - t - 1, h - 2};
    }
    return RectF{1, 1, w - 2, h - 2};
}

Bitmap WidgetArt::PaintBidBubble(TailSide tail, int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap();
    Canvas c(width, height, 2);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const RectF body = BidBubbleBody(tail, width, height);
    const float r = std::min(body.w, body.h) * 0.35f;
    // The tail leaves the body a little off centre, like a comic balloon.
    // A curved tail that leaves the body a little off centre, like a comic balloon. It is built
    // pointing down, in (along the edge, out of the body) terms, and then turned to its side.
    const bool vertical = tail == TailSide::Down || tail == TailSide::Up;
    const float along = vertical ? w : h;
    const float edge = tail == TailSide::Down   ? body.y + body.h
                       : tail == TailSide::Up   ? body.y
                       : tail == TailSide::Left ? body.x
                                                : body.x + body.w;
    const float outward = (tail == TailSide::Down || tail == TailSide::Right) ? 1.0f : -1.0f;
    const float reach = TailLength(width, height) - 1.5f;
    const float a0 = along * (vertical ? 0.25f : 0.30f);
    const float a1 = along * (vertical ? 0.50f : 0.68f);
    const float tipA = along * (vertical ? 0.20f : 0.24f);
    auto point = [&](float a, float out) {
        const float o = edge + outward * out;
        return vertical ? Vec2(a, o) : Vec2(o, a);
    };
    std::vector<Vec2> tri =
        QuadBezier(point(a0, -4), point(a0, reach * 0.55f), point(tipA, reach), 8);
    const auto back = QuadBezier(point(tipA, reach), point(a0 + (a1 - a0) * 0.30f, reach * 0.45f),
                                 point(a1, -4), 8);
    tri.insert(tri.end(), back.begin() + 1, back.end());
    const float line = std::max(1.5f, std::min(w, h) / 40.0f);
    auto shape = [&](Vec2 p) {
        return std::min(SdRoundedBox(p, body.Center(), body.Half(), r), SdPolygon(p, tri));
    };
    const RectF all{0, 0, w, h};
    c.FillSdf(all, shape, Rgba::Hex(0x30343B));
    c.FillSdf(
        all, [&](Vec2 p) { return shape(p) + line; },
        [&](Vec2 p) { return Mix(kWhite, Rgba::Hex(0xE9EDF2), (p.y - body.y) / body.h); });
    return c.Resolve();
}

Bitmap WidgetArt::PaintBanner(Rgba color, int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap();
    Canvas c(width, height, 3);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float endW = w * 0.16f;
    const float bandTop = h * 0.06f, bandBottom = h * 0.72f;
    const float endTop = h * 0.28f, endBottom = h * 0.94f;
    const Rgba dark = Shade(color, 0.62f);
    const Rgba darker = Shade(color, 0.40f);
    // The notched ends, behind the band.
    for (bool right : {false, true}) {
        auto X = [&](float x) { return right ? w - x : x; };
        c.FillPolygon(
            {Vec2(X(0), endTop), Vec2(X(endW * 1.6f), endTop), Vec2(X(endW * 1.6f), endBottom),
             Vec2(X(0), endBottom), Vec2(X(endW * 0.38f), (endTop + endBottom) * 0.5f)},
            dark);
        // The fold where the end tucks under the band.
        c.FillPolygon({Vec2(X(endW), bandBottom), Vec2(X(endW * 1.6f), bandBottom),
                       Vec2(X(endW * 1.6f), endBottom)},
                      darker);
    }
    // The band, with a soft vertical gradient and gold edges.
    const RectF band{endW, bandTop, w - 2 * endW, bandBottom - bandTop};
    c.Shade(band, [&](Vec2 p) {
        const float t = (p.y - bandTop) / (bandBottom - bandTop);
        return Mix(Shade(color, 1.18f), Shade(color, 0.82f), t);
    });
    const float edge = std::max(1.5f, h / 18.0f);
    // Gold rules along the band, kept inside its ends.
    const float rule = edge * 0.3f;
    for (float y : {bandTop + edge * 1.4f, bandBottom - edge * 1.4f}) {
        c.FillRoundedRect(RectF{band.x + edge, y - rule, band.w - 2 * edge, 2 * rule}, rule, kGold);
    }
    // A darker lip along the lower edge gives the band some thickness.
    c.Shade(RectF{band.x, bandBottom - edge * 0.6f, band.w, edge * 0.6f},
            [&](Vec2) { return Shade(color, 0.6f).WithAlpha(160); });
    return c.Resolve();
}

}  // namespace foundation::art
