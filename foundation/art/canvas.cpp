/*
 * Draws shapes, distance fields and text into a bitmap ss_ times larger than the canvas on each
 * axis, which Resolve averages down to the final size. Two routes write to that bitmap: lines and
 * SDL2_gfx shapes go through renderer_, while clearing, distance fills, shading and text set its
 * pixels directly, which is why the clip rectangle does not reach them. Shape points and text
 * anchors pass through the current placement, so it has to be set before the drawing it is meant
 * for. Clear and SetClip ignore it.
 */
#include "foundation/art/canvas.h"

#include <SDL.h>
#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace foundation::art {

namespace {

// SDL2_gfx takes 16-bit coordinates, so far-off points are held at 32000 either way; 40000 would
// otherwise wrap to a negative position.
Sint16 ToCoord(float v) {
    return static_cast<Sint16>(std::clamp(std::lround(v), -32000L, 32000L));
}

// The ink box of a rendered text: the rows and columns with any coverage.
SDL_Rect InkBox(const Bitmap& text) {
    // The box starts inverted, so maxX is still -1 after the scan when no pixel had coverage.
    int minX = text.Width(), minY = text.Height(), maxX = -1, maxY = -1;
    for (int y = 0; y < text.Height(); ++y) {
        for (int x = 0; x < text.Width(); ++x) {
            if (text.PixelAt(x, y).a == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return SDL_Rect{0, 0, 0, 0};
    // Both ends are inclusive, hence the added 1: columns 3 to 7 are 5 wide.
    return SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace

// Sizes and factor are raised to at least 1. The renderer draws into hi_, so the bitmap is created
// first, and the member order destroys it last. Without a renderer Valid() is false and the
// drawing calls return without effect.
Canvas::Canvas(int width, int height, int supersample)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), ss_(std::max(supersample, 1)) {
    hi_ = Bitmap::Create(width_ * ss_, height_ * ss_);
    renderer_ = platform::MakeBitmapRenderer(hi_);
    if (renderer_ == nullptr) SDL_Log("art: no software renderer: %s", SDL_GetError());
}

// With origin 10, scale 2 and factor 4, a local 5 lands at (10 + 10) * 4 = 80, or at (10 - 10) * 4
// = 0 when turned.
Vec2 Canvas::ToHi(Vec2 local) const {
    return placement_.Apply(local) * static_cast<float>(ss_);
}

void Canvas::SetColor(Rgba c) {
    SDL_SetRenderDrawBlendMode(renderer_.get(),
                               c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
}

void Canvas::Clear(Rgba color) {
    if (!Valid()) return;
    hi_.Fill(color);
}

// Takes canvas pixels: the supersample factor is applied here but the placement is not. The clip
// stays in force until ClearClip.
void Canvas::SetClip(const RectF& r) {
    if (!Valid()) return;
    const SDL_Rect clip{
        static_cast<int>(std::floor(r.x * ss_)), static_cast<int>(std::floor(r.y * ss_)),
        static_cast<int>(std::ceil(r.w * ss_)), static_cast<int>(std::ceil(r.h * ss_))};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void Canvas::ClearClip() {
    if (Valid()) SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Canvas::FillPolygon(const std::vector<Vec2>& points, Rgba c) {
    // Fewer than three points enclose no area.
    if (!Valid() || points.size() < 3) return;
    std::vector<Sint16> xs, ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const Vec2& p : points) {
        const Vec2 h = ToHi(p);
        xs.push_back(ToCoord(h.x));
        ys.push_back(ToCoord(h.y));
    }
    filledPolygonRGBA(renderer_.get(), xs.data(), ys.data(), static_cast<int>(xs.size()), c.r, c.g,
                      c.b, c.a);
}

void Canvas::FillCircle(Vec2 center, float radius, Rgba c) {
    if (!Valid()) return;
    const Vec2 h = ToHi(center);
    filledCircleRGBA(renderer_.get(), ToCoord(h.x), ToCoord(h.y),
                     ToCoord(radius * placement_.scale * ss_), c.r, c.g, c.b, c.a);
}

void Canvas::FillEllipse(Vec2 center, Vec2 radii, Rgba c) {
    if (!Valid()) return;
    const Vec2 h = ToHi(center);
    // Lengths take the scale and the factor but neither the origin nor the turn, which concern
    // positions.
    const float k = placement_.scale * ss_;
    filledEllipseRGBA(renderer_.get(), ToCoord(h.x), ToCoord(h.y), ToCoord(radii.x * k),
                      ToCoord(radii.y * k), c.r, c.g, c.b, c.a);
}

void Canvas::Line(Vec2 a, Vec2 b, float width, Rgba c) {
    if (!Valid()) return;
    const Vec2 ha = ToHi(a);
    const Vec2 hb = ToHi(b);
    const float w = width * placement_.scale * ss_;
    // A stroke this thin becomes a plain one-sample line without caps. At scale 1 and factor 4, a
    // width of 0.3 is 1.2 samples and comes here, while a width of 1 is 4 samples and is drawn
    // thick.
    if (w < 1.5f) {
        SetColor(c);
        SDL_RenderDrawLineF(renderer_.get(), ha.x, ha.y, hb.x, hb.y);
        return;
    }
    // The thickness parameter is one byte, so the width is held between 1 and 255 samples.
    thickLineRGBA(renderer_.get(), ToCoord(ha.x), ToCoord(ha.y), ToCoord(hb.x), ToCoord(hb.y),
                  static_cast<Uint8>(std::clamp(std::lround(w), 1L, 255L)), c.r, c.g, c.b, c.a);
    // Round caps keep joints of a polyline closed.
    const Sint16 r = ToCoord(w * 0.5f);
    filledCircleRGBA(renderer_.get(), ToCoord(ha.x), ToCoord(ha.y), r, c.r, c.g, c.b, c.a);
    filledCircleRGBA(renderer_.get(), ToCoord(hb.x), ToCoord(hb.y), r, c.r, c.g, c.b, c.a);
}

void Canvas::Polyline(const std::vector<Vec2>& points, float width, Rgba c, bool closed) {
    for (size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i], width, c);
    // With two points a closing segment would only retrace the first.
    if (closed && points.size() > 2) Line(points.back(), points.front(), width, c);
}

void Canvas::FillRoundedRect(const RectF& r, float radius, Rgba c) {
    FillPolygon(RoundedRectPoints(r, radius, 10), c);
}

// Calls f for each supersampled pixel under the local bounds, passing its indexes in hi_ and its
// centre in local coordinates.
void Canvas::ForHiPixels(const RectF& bounds, const std::function<void(int, int, Vec2)>& f) {
    if (!Valid()) return;
    const Vec2 a = ToHi(Vec2(bounds.x, bounds.y));
    const Vec2 b = ToHi(Vec2(bounds.x + bounds.w, bounds.y + bounds.h));
    // A turned placement swaps the corners, so the smaller and larger of each pair are taken.
    // Clipping to the bitmap keeps the indexes given to f in range.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y))));
    const int x1 = std::min(hi_.Width(), static_cast<int>(std::ceil(std::max(a.x, b.x))));
    const int y1 = std::min(hi_.Height(), static_cast<int>(std::ceil(std::max(a.y, b.y))));
    const float inv = 1.0f / static_cast<float>(ss_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The half steps to the sample's centre: at factor 4, sample 2 sits at canvas position
            // 0.625.
            const Vec2 canvasPoint((x + 0.5f) * inv, (y + 0.5f) * inv);
            f(x, y, placement_.Unapply(canvasPoint));
        }
    }
}

// Sorts canvas pixels by the distance at their centre, then works sample by sample near the edge.
// sd must be negative inside and must not overstate the distance, or a pixel that the edge crosses
// could be skipped or filled whole.
void Canvas::FillSdf(const RectF& bounds, const std::function<float(Vec2)>& sd,
                     const std::function<Rgba(Vec2)>& colorAt) {
    if (!Valid()) return;
    // One supersampled pixel, in local units: the width of the anti-aliased edge.
    const float px = 1.0f / (ss_ * placement_.scale);
    // The distance is tested once per canvas pixel first; only pixels near the edge are worked
    // out sample by sample, the rest are filled or skipped whole.
    const float margin = 1.0f / placement_.scale;
    const Vec2 a = placement_.Apply(Vec2(bounds.x, bounds.y));
    const Vec2 b = placement_.Apply(Vec2(bounds.x + bounds.w, bounds.y + bounds.h));
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y))));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(std::max(a.x, b.x))));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(std::max(a.y, b.y))));
    const float inv = 1.0f / static_cast<float>(ss_);
    // Opaque colours overwrite without reading the pixel below; others are blended over it.
    auto put = [&](int hx, int hy, Rgba c) {
        if (c.a == 0) return;
        hi_.SetPixel(hx, hy, c.a == 255 ? c : BlendOver(hi_.PixelAt(hx, hy), c));
    };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 centre = placement_.Unapply(Vec2(x + 0.5f, y + 0.5f));
            const float d = sd(centre);
            // A pixel's corners lie about 0.71 pixels from its centre, so a centre more than a
            // whole pixel from the edge means that no edge crosses the pixel.
            if (d > margin) continue;
            if (d < -margin) {
                // Inside, one colour serves the whole canvas pixel, so detail in colorAt finer
                // than that is not smoothed here.
                const Rgba c = colorAt(centre);
                for (int sy = 0; sy < ss_; ++sy)
                    for (int sx = 0; sx < ss_; ++sx)
                        put(x * ss_ + sx, y * ss_ + sy, c);
                continue;
            }
            for (int sy = 0; sy < ss_; ++sy) {
                for (int sx = 0; sx < ss_; ++sx) {
                    const int hx = x * ss_ + sx;
                    const int hy = y * ss_ + sy;
                    const Vec2 p = placement_.Unapply(Vec2((hx + 0.5f) * inv, (hy + 0.5f) * inv));
                    // Coverage is 0.5 on the edge and reaches 1 half a sample inside and 0 half a
                    // sample outside.
                    const float coverage = std::clamp(0.5f - sd(p) / px, 0.0f, 1.0f);
                    if (coverage <= 0.0f) continue;
                    Rgba c = colorAt(p);
                    c.a = detail::ClampByte(c.a * coverage);
                    put(hx, hy, c);
                }
            }
        }
    }
}

void Canvas::FillSdf(const RectF& bounds, const std::function<float(Vec2)>& sd, Rgba color) {
    FillSdf(bounds, sd, [color](Vec2) { return color; });
}

// Runs f for every supersampled pixel in the bounds, 16 times per canvas pixel at factor 4, unlike
// the interior of FillSdf.
void Canvas::Shade(const RectF& bounds, const std::function<Rgba(Vec2)>& f) {
    ForHiPixels(bounds, [&](int x, int y, Vec2 p) {
        const Rgba c = f(p);
        if (c.a == 0) return;
        hi_.SetPixel(x, y, BlendOver(hi_.PixelAt(x, y), c));
    });
}

RectF Canvas::Text(FontLookup& fonts, FontFace face, const std::string& text, float inkHeight,
                   Vec2 anchor, Rgba color, Align alignX, Align alignY, float maxWidth) {
    if (!Valid() || text.empty() || inkHeight <= 0.0f) return RectF{};
    const float scale = placement_.scale * ss_;
    const float targetH = inkHeight * scale;
    const float targetMaxW = maxWidth * scale;
    // Start from the cap height of DejaVu (about 0.73 em), then correct once by measuring the ink.
    int size = std::max(4, static_cast<int>(std::lround(targetH / 0.73f)));
    Bitmap rendered;
    SDL_Rect ink{};
    // Each pass renders, measures the ink and rescales the size, stopping once the change is
    // within 2 percent or one step. A target of 73 starts at size 100; if its ink measures 80
    // high, the next size is 91. The last rendering is the one drawn, so its height can miss the
    // target slightly.
    for (int attempt = 0; attempt < 3; ++attempt) {
        TTF_Font* font = fonts.Get(face, size);
        if (font == nullptr) return RectF{};
        rendered = Bitmap::RenderText(font, text);
        if (!rendered) return RectF{};
        ink = InkBox(rendered);
        // Text without ink, such as spaces, has no height to divide by; it returns an empty box
        // below.
        if (ink.h == 0) break;
        float k = targetH / static_cast<float>(ink.h);
        // The width limit wins over the height: ink 200 by 40 with a target height of 40 and a
        // limit of 150 is scaled by 0.75, not 1.
        if (targetMaxW > 0.0f && ink.w * k > targetMaxW) k = targetMaxW / static_cast<float>(ink.w);
        const int next = std::max(4, static_cast<int>(std::lround(size * k)));
        if (std::abs(next - size) <= std::max(1, size / 50)) break;
        size = next;
    }
    if (ink.w == 0 || ink.h == 0) return RectF{};
    // Ink box in local units, placed against the anchor.
    const float w = ink.w / scale;
    const float h = ink.h / scale;
    float lx = anchor.x - (alignX == Align::Start ? 0.0f : alignX == Align::Center ? w * 0.5f : w);
    float ly = anchor.y - (alignY == Align::Start ? 0.0f : alignY == Align::Center ? h * 0.5f : h);
    // Under a turned placement the corners change places, so the smaller coordinates give the top
    // left of the box.
    const Vec2 c0 = ToHi(Vec2(lx, ly));
    const Vec2 c1 = ToHi(Vec2(lx + w, ly + h));
    const int ox = static_cast<int>(std::lround(std::min(c0.x, c1.x)));
    const int oy = static_cast<int>(std::lround(std::min(c0.y, c1.y)));
    const bool turned = placement_.turned;
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            const std::uint8_t a = rendered.PixelAt(ink.x + x, ink.y + y).a;
            if (a == 0) continue;
            // The half turn mirrors both axes within the box: with ink 10 wide, column 0 lands on
            // ox + 9.
            const int dx = turned ? ox + ink.w - 1 - x : ox + x;
            const int dy = turned ? oy + ink.h - 1 - y : oy + y;
            Rgba c = color;
            // Only the coverage of the rendered text is used; its colour comes from the argument.
            c.a = static_cast<std::uint8_t>(a * color.a / 255);
            hi_.SetPixel(dx, dy, BlendOver(hi_.PixelAt(dx, dy), c));
        }
    }
    const float inv = 1.0f / ss_;
    return RectF{ox * inv, oy * inv, ink.w * inv, ink.h * inv};
}

Bitmap Canvas::Resolve() const {
    Bitmap out = Bitmap::Create(width_, height_);
    if (!out || !hi_) return out;
    const int n = ss_ * ss_;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Average premultiplied, so transparent samples do not darken the edges.
            unsigned r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss_; ++sy) {
                for (int sx = 0; sx < ss_; ++sx) {
                    const Rgba p = hi_.PixelAt(x * ss_ + sx, y * ss_ + sy);
                    // The weighted sums fit 32 bits for factors up to 256.
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            }
            // A block with no coverage has no colour to divide out.
            if (a == 0) continue;
            // Colour is divided by the summed alpha and alpha by the sample count, with half the
            // divisor added to round. At factor 2, two opaque red samples and two clear ones give
            // full red with alpha (510 + 2) / 4 = 128.
            out.SetPixel(x, y,
                         Rgba(static_cast<std::uint8_t>((r + a / 2) / a),
                              static_cast<std::uint8_t>((g + a / 2) / a),
                              static_cast<std::uint8_t>((b + a / 2) / a),
                              static_cast<std::uint8_t>((a + n / 2) / n)));
        }
    }
    return out;
}

std::vector<Vec2> RoundedRectPoints(const RectF& r, float radius, int seg) {
    // Limiting the radius to half the shorter side keeps neighbouring corners from overlapping; a
    // square at the limit becomes a circle.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    std::vector<Vec2> pts;
    const Vec2 centers[4] = {{r.x + radius, r.y + radius},
                             {r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius}};
    const float pi = std::numbers::pi_v<float>;
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, angle pi is the left end of the top-left arc, and rising angles
        // run clockwise. Each corner adds seg + 1 points, and the straight sides are the gaps
        // between one arc and the next.
        const float start = pi + corner * pi * 0.5f;
        for (int i = 0; i <= seg; ++i) {
            const float t = start + (pi * 0.5f) * i / seg;
            pts.emplace_back(centers[corner].x + std::cos(t) * radius,
                             centers[corner].y + std::sin(t) * radius);
        }
    }
    return pts;
}

// Gives steps + 1 points; steps must be at least 1 because it divides t. Halfway, the weights are
// 0.25, 0.5 and 0.25.
std::vector<Vec2> QuadBezier(Vec2 a, Vec2 c, Vec2 b, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float u = 1.0f - t;
        pts.push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
    }
    return pts;
}

std::vector<Vec2> CubicBezier(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float u = 1.0f - t;
        // The weights sum to 1 at any t; halfway they are 0.125, 0.375, 0.375 and 0.125.
        pts.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) +
                      b * (t * t * t));
    }
    return pts;
}

}  // namespace foundation::art
