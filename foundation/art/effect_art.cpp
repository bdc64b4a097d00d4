/*
 * Computes small glowing sprites and a coin from distance formulas instead of stored images.
 * Spark, star and hint glow work pixel by pixel: each derives a core and a glow strength and lets
 * `GlowColor` turn the pair into a colour with alpha. The coin is built from layered shapes on a
 * `Canvas` and resolved to a bitmap at the end.
 */
#include "foundation/art/effect_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/art/canvas.h"
#include "foundation/art/card_face_art.h"
#include "foundation/art/suit_shape.h"

namespace foundation::art {

namespace {

const Rgba kWhite = Rgba::Hex(0xFFFFFF);

// The colour at a glow strength: white in the core, the colour further out.
Rgba GlowColor(Rgba color, float core, float glow) {
    // Opacity follows the stronger of the two values, while whiteness follows the core alone. Core
    // 0.6 with glow 1 is fully opaque and 60% of the way to white. Callers may pass values above
    // 1; both are clamped.
    const float a = std::clamp(std::max(core, glow), 0.0f, 1.0f);
    const Rgba c = Mix(color, kWhite, std::clamp(core, 0.0f, 1.0f));
    return c.WithAlpha(detail::ClampByte(a * 255.0f));
}

}  // namespace

Bitmap EffectArt::PaintSpark(int size, Rgba color) {
    Bitmap out = Bitmap::Create(size, size);
    if (!out) return out;
    const float c = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre and divided by the half size, so 1 is the sprite's
            // rim.
            const float r = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
            if (r >= 1.0f) continue;
            // The squared (1 - r) brings the glow to exactly zero at the rim; the exponential
            // alone would still be 0.05 there and show a hard circle. At r 0.5 the glow is about
            // 0.12.
            const float glow = std::exp(-r * r * 3.0f) * (1.0f - r) * (1.0f - r);
            const float core = std::exp(-r * r * 14.0f);
            out.SetPixel(x, y, GlowColor(color, core, glow));
        }
    }
    return out;
}

Bitmap EffectArt::PaintStar(int size, Rgba color) {
    Bitmap out = Bitmap::Create(size, size);
    if (!out) return out;
    const float c = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - c) / c;
            const float dy = (y + 0.5f - c) / c;
            const float r = std::hypot(dx, dy);
            if (r >= 1.0f) continue;
            // Four rays: thin along the axes, shorter along the diagonals.
            const float ax = std::abs(dx), ay = std::abs(dy);
            const float rays =
                std::exp(-ax * 22.0f) * (1.0f - ay) + std::exp(-ay * 22.0f) * (1.0f - ax);
            // The same position turned by 45 degrees: u and v are the distances from the two
            // diagonals.
            const float u = std::abs(dx + dy) * 0.7071f, v = std::abs(dx - dy) * 0.7071f;
            // The factor 1.8 ends these rays at about 0.56 of the radius. Past that the sum can
            // turn negative, hence the clamp to 0 below.
            const float diag = 0.5f * (std::exp(-u * 30.0f) * (1.0f - v * 1.8f) +
                                       std::exp(-v * 30.0f) * (1.0f - u * 1.8f));
            const float halo = std::exp(-r * r * 10.0f) * 0.6f;
            // Rays count towards the core, so they whiten as well. In the centre this reaches 2.2
            // and relies on the clamp in `GlowColor`.
            const float core = std::exp(-r * r * 60.0f) + rays * 0.6f;
            out.SetPixel(x, y,
                         GlowColor(color, core, std::max({rays, std::max(diag, 0.0f), halo})));
        }
    }
    return out;
}

Bitmap EffectArt::PaintHintGlow(int cardWidth, int cardHeight, int glow, Rgba color) {
    // The glow is a divisor further down, so it must not be zero.
    glow = std::max(glow, 1);
    auto&& [out, center, half, r] = MakeAroundCard(cardWidth, cardHeight, glow);
    // `out` is a structured binding, which a return statement does not move from by itself, hence
    // the explicit moves.
    if (!out) return std::move(out);
    const float line = std::max(1.5f, glow / 5.0f);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            const float d =
                SdRoundedBox(Vec2(x + 0.5f, y + 0.5f), center, half + Vec2(line * 0.5f), r);
            // A bright line on the card's edge, a glow fading outwards, little inside.
            const float edge = std::clamp(line - std::abs(d) + 0.5f, 0.0f, 1.0f);
            // Distance outside as a share of the glow width, so the halo reaches zero at `glow`
            // pixels. Inside, it fades by distance alone: 4 pixels in leaves about 0.14.
            const float out_d = std::max(d, 0.0f) / glow;
            const float halo =
                d > 0 ? std::exp(-out_d * out_d * 5.0f) * (1.0f - out_d) : std::exp(d * 0.5f);
            out.SetPixel(x, y, GlowColor(color, edge * 0.6f, std::max(edge, halo * 0.85f)));
        }
    }
    return std::move(out);
}

Bitmap EffectArt::PaintCoin(int size) {
    if (size <= 0) return Bitmap();
    Canvas c(size, size, 3);
    const float s = static_cast<float>(size);
    const Vec2 center(s * 0.5f, s * 0.5f);
    // Leaves 2% of the size free on each side, so the rim is not cut off.
    const float r = s * 0.48f;
    const Rgba rimDark = Rgba::Hex(0xA8741A);
    const Rgba light = Rgba::Hex(0xFFE27A);
    const Rgba mid = Rgba::Hex(0xF2B632);
    const RectF all{0, 0, s, s};
    // Rim, lit from the top left.
    c.FillSdf(
        all, [&](Vec2 p) { return SdCircle(p, center, r); },
        [&](Vec2 p) { return Mix(light, rimDark, std::clamp((p.x + p.y) / (2 * s), 0.0f, 1.0f)); });
    // Face, lit the other way so the rim reads as raised.
    c.FillSdf(
        all, [&](Vec2 p) { return SdCircle(p, center, r * 0.80f); },
        [&](Vec2 p) {
            return Mix(Shade(mid, 0.92f), light, std::clamp((p.x + p.y) / (2 * s), 0.0f, 1.0f));
        });
    // Taking the absolute distance less a small amount turns the disc into a ring; at size 100 it
    // is 1.6 pixels thick.
    c.FillSdf(
        all, [&](Vec2 p) { return std::abs(SdCircle(p, center, r * 0.72f)) - s * 0.008f; },
        Rgba::Hex(0xC98E22));
    // A struck spade: a darker shape with a light edge below it.
    const float spade = r * 0.85f;
    // The light copy goes first, shifted slightly right and down, so the darker spade leaves just
    // a thin edge of it.
    SuitShape::Draw(c, Suits::SPADES, center + Vec2(s * 0.012f, s * 0.015f), spade,
                    Shade(light, 1.1f));
    SuitShape::Draw(c, Suits::SPADES, center, spade, Rgba::Hex(0xC68A1E));
    // Shine.
    c.FillSdf(
        all,
        [&](Vec2 p) {
            return SdEllipse(p, center + Vec2(-r * 0.35f, -r * 0.45f), Vec2(r * 0.22f, r * 0.1f));
        },
        kWhite.WithAlpha(120));
    return c.Resolve();
}

}  // namespace foundation::art
