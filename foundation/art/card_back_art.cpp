/*
 * Paints a card back as distance-field layers on a supersampled canvas: a grey outline, a white
 * body, the patterned field and a frame line, each covering part of the one before, so their order
 * matters. Margins, cell size and line widths are fractions of the card's width, so a design keeps
 * its proportions at different sizes. The shadow needs no canvas; its alpha is computed per pixel
 * from the distance to the card's edge.
 */
#include "foundation/art/card_back_art.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/art/canvas.h"
#include "foundation/art/card_face_art.h"
#include "foundation/art/sdf.h"

namespace foundation::art {

namespace {

// Distance from v to the nearest multiple of step.
float GridDistance(float v, float step) {
    // The result runs from 0 to half a step: with step 5, both 7 and 8 are 2 away.
    return std::abs(v - std::round(v / step) * step);
}

// Colour of the pattern at a point of the field (relative to the field's centre).
Rgba PatternAt(const BackDesign& d, Vec2 q, float cell, float aa) {
    switch (d.pattern) {
        case BackPattern::DiamondLattice: {
            // Turns the axes by 45 degrees; the factor is one over the square root of two, which
            // keeps lengths unchanged.
            const float u = (q.x + q.y) * 0.70710678f;
            const float v = (q.x - q.y) * 0.70710678f;
            const float line = std::min(GridDistance(u, cell), GridDistance(v, cell));
            // Every other diamond slightly darker, for a woven look.
            const int parity = static_cast<int>(std::floor(u / cell) + std::floor(v / cell)) & 1;
            const Rgba field = parity ? Shade(d.primary, 0.88f) : d.primary;
            // The ramp is 0.5 at the line's edge and spans aa pixels. With cell 20 and aa 1 the
            // half-width is 1.4, so k is 1 up to 0.9 from the line's middle and 0 from 1.9.
            const float k = std::clamp((cell * 0.07f - line) / aa + 0.5f, 0.0f, 1.0f);
            // A small dot in the middle of each diamond.
            const float du = GridDistance(u + cell * 0.5f, cell);
            const float dv = GridDistance(v + cell * 0.5f, cell);
            // The half-cell shift puts the zero of both distances at the diamond's centre instead
            // of on its lines.
            const float dot =
                std::clamp((cell * 0.09f - std::hypot(du, dv)) / aa + 0.5f, 0.0f, 1.0f);
            return Mix(Mix(field, d.secondary, k), d.secondary, dot);
        }
        case BackPattern::Stripes: {
            const float u = (q.x + q.y) * 0.70710678f;
            const float dist = GridDistance(u, cell);
            const float k = std::clamp((cell * 0.22f - dist) / aa + 0.5f, 0.0f, 1.0f);
            // A faint narrow line midway between the wide stripes, mixed in at 60 percent below.
            const float thin = std::clamp(
                (cell * 0.04f - GridDistance(u + cell * 0.5f, cell)) / aa + 0.5f, 0.0f, 1.0f);
            return Mix(Mix(d.primary, d.secondary, k), d.secondary, thin * 0.6f);
        }
        case BackPattern::Dots: {
            // Dots on a staggered grid.
            const float row = std::round(q.y / (cell * 0.866f));
            // Odd rows shift by half a cell. With rows 0.866 cells apart, each dot is one cell
            // from its six neighbours.
            const float shift = (static_cast<int>(row) & 1) ? cell * 0.5f : 0.0f;
            const float dx = GridDistance(q.x + shift, cell);
            const float dy = std::abs(q.y - row * cell * 0.866f);
            const float k = std::clamp((cell * 0.2f - std::hypot(dx, dy)) / aa + 0.5f, 0.0f, 1.0f);
            return Mix(d.primary, d.secondary, k);
        }
    }
    return d.primary;
}

}  // namespace

const std::vector<BackDesign>& BackDesigns() {
    // Built on the first call and kept, so references to its designs stay valid.
    static const std::vector<BackDesign> designs = {
        {0, "Classic Red", Rgba::Hex(0xB01E2D), Rgba::Hex(0xF0B9BE), BackPattern::DiamondLattice},
        {1, "Royal Blue", Rgba::Hex(0x1D4A9A), Rgba::Hex(0x9FBDF0), BackPattern::DiamondLattice},
        {2, "Emerald Stripes", Rgba::Hex(0x17703F), Rgba::Hex(0x3A9E63), BackPattern::Stripes},
        {3, "Midnight Dots", Rgba::Hex(0x1B2340), Rgba::Hex(0xC9A14A), BackPattern::Dots},
        {4, "Crimson Stripes", Rgba::Hex(0x8A1A2B), Rgba::Hex(0xB5374B), BackPattern::Stripes},
        {5, "Violet Dots", Rgba::Hex(0x56297F), Rgba::Hex(0xA77AD6), BackPattern::Dots},
        {6, "Graphite Lattice", Rgba::Hex(0x2A2D33), Rgba::Hex(0xC9A14A),
         BackPattern::DiamondLattice},
    };
    return designs;
}

const BackDesign& BackDesignForId(int id) {
    for (const BackDesign& d : BackDesigns())
        if (d.id == id) return d;
    // An unlisted id, such as 7 or -1, gets the first design.
    return BackDesigns().front();
}

Bitmap CardBackArt::Paint(const BackDesign& design, int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap();
    // Narrow cards take 9 samples per pixel, wider ones 4, which limits the work on large bitmaps.
    const int ss = width >= 240 ? 2 : 3;
    Canvas canvas(width, height, ss);
    if (!canvas.Valid()) return Bitmap();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const RectF card{0, 0, w, h};
    const float r = CardCornerRadius(w);
    // A card 300 wide gets a 2.5 pixel outline; at 120 or less it is held at one pixel.
    const float border = std::max(1.0f, w / 120.0f);
    canvas.FillSdf(
        card, [&](Vec2 p) { return SdRoundedBox(p, card.Center(), card.Half(), r); },
        Rgba::Hex(0xA9ADB4));
    canvas.FillSdf(
        card,
        [&](Vec2 p) {
            // The box and its radius shrink by the same amount, so the grey rim is equally wide
            // round the corners.
            return SdRoundedBox(p, card.Center(), card.Half() - Vec2(border), r - border);
        },
        Rgba::Hex(0xFFFFFF));

    // The patterned field inside the white margin, with a frame line of its own.
    const float margin = w * 0.075f;
    const RectF field = card.Inset(margin);
    const float fr = std::max(1.0f, r - margin * 0.6f);
    const float cell = w * 0.105f;
    // The field is shaded once per canvas pixel, so its pattern is smoothed over one pixel.
    const float aa = 1.0f;
    const Vec2 fc = field.Center();
    // Measuring from the field's centre keeps the pattern centred whatever the card's size.
    canvas.FillSdf(
        field, [&](Vec2 p) { return SdRoundedBox(p, fc, field.Half(), fr); },
        [&](Vec2 p) { return PatternAt(design, p - fc, cell, aa); });
    const float line = std::max(1.0f, w / 90.0f);
    const float inset = w * 0.035f;
    canvas.FillSdf(
        field,
        [&](Vec2 p) {
            return std::abs(SdRoundedBox(p, fc, field.Half() - Vec2(inset), fr * 0.7f)) -
                   line * 0.5f;
        },
        Mix(design.secondary, Rgba::Hex(0xFFFFFF), 0.35f));
    return canvas.Resolve();
}

Bitmap CardBackArt::PaintShadow(int cardWidth, int cardHeight, int blur, float opacity) {
    blur = std::max(blur, 0);
    auto&& [out, center, half, r] = MakeAroundCard(cardWidth, cardHeight, blur);
    // out is a structured binding, which a return statement does not move from by itself.
    if (!out) return std::move(out);
    // A Gaussian blur of a box edge is an error function of the distance to that edge.
    const float sigma = std::max(blur / 2.5f, 0.5f);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            const float d = SdRoundedBox(Vec2(x + 0.5f, y + 0.5f), center, half, r);
            // The alpha is half the opacity on the edge, nears the full opacity deep inside and
            // fades to 0 outside. With blur 10 sigma is 4, and 4 pixels outside the edge about
            // 0.16 of the opacity is left. The lower limit on sigma keeps this division valid when
            // blur is 0.
            const float a = 0.5f * std::erfc(d / (sigma * 1.41421356f));
            out.SetPixel(x, y, Rgba(0, 0, 0, detail::ClampByte(a * opacity * 255.0f)));
        }
    }
    return std::move(out);
}

}  // namespace foundation::art
