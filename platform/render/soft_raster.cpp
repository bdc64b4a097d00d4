/*
 * Software drawing into a 32-bit RGBA surface, where each colour handled is premultiplied by its
 * alpha. The two fill functions clip to the surface first, then find the pixels whose centres lie
 * inside the shape and hand them to the blend in Over or to its four-pixel form. The polygon fill
 * derives one affine texture mapping, then for each row either copies nearest texels or filters
 * four neighbours, tints the result and blends it. Textures must already have gone through
 * PremultipliedCopy, since neither the filter nor the blend multiplies by alpha. The SSE2 helpers
 * do the same work as the scalar ones on whole pixels.
 */
#include "platform/render/soft_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

constexpr std::uint32_t kLanes = 0x00FF00FFu;  // red and blue (or green and alpha) of a pixel

// Rounded a * b / 255 without a division, for a and b in 0..255. For 255 * 255, t is 65153, t >> 8
// is 254, and 65407 >> 8 gives 255, so full times full stays full.
inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Two 8-bit channels at once, f in 0..256 of the way from a to b.
inline std::uint32_t LerpLanes(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    // The weights add up to 256, so a lane reaches at most 255 * 256 = 65280 and never carries
    // into its neighbour. The mask drops the upper lane's fraction bits, which the shift moves
    // down between the lanes.
    return ((a * (256 - f) + b * f) >> 8) & kLanes;
}

// Blends along x in the upper and lower texel pairs, then along y between the two results. Red and
// blue go through in one pass, green and alpha, shifted down by 8, in another.
inline std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10,
                              std::uint32_t p11, std::uint32_t fx, std::uint32_t fy) {
    std::uint32_t rb = LerpLanes(LerpLanes(p00 & kLanes, p01 & kLanes, fx),
                                 LerpLanes(p10 & kLanes, p11 & kLanes, fx), fy);
    std::uint32_t ga = LerpLanes(LerpLanes((p00 >> 8) & kLanes, (p01 >> 8) & kLanes, fx),
                                 LerpLanes((p10 >> 8) & kLanes, (p11 >> 8) & kLanes, fx), fy);
    return rb | (ga << 8);
}

#if defined(__SSE2__)
// The same filter on all four channels at once.
inline std::uint32_t BilinearSse(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10,
                                 std::uint32_t p11, std::uint32_t fx, std::uint32_t fy) {
    // Interleaving with zero widens each byte to 16 bits. The weighted sums stay at or below
    // 65280, so the low half of each product is enough, and the logical shift reads it as
    // unsigned. Both steps truncate just as LerpLanes does.
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p00)), zero);
    __m128i topR = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p01)), zero);
    __m128i bot = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p10)), zero);
    __m128i botR = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p11)), zero);
    __m128i wx = _mm_set1_epi16(static_cast<short>(fx));
    __m128i wxi = _mm_set1_epi16(static_cast<short>(256 - fx));
    __m128i row0 =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, wxi), _mm_mullo_epi16(topR, wx)), 8);
    __m128i row1 =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(bot, wxi), _mm_mullo_epi16(botR, wx)), 8);
    __m128i wy = _mm_set1_epi16(static_cast<short>(fy));
    __m128i wyi = _mm_set1_epi16(static_cast<short>(256 - fy));
    __m128i mix =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(row0, wyi), _mm_mullo_epi16(row1, wy)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mix, zero)));
}
#endif

// Premultiplied "over" onto an RGBA32 pixel.
inline void Over(std::uint32_t* dst, std::uint32_t src) {
    // Alpha is the top byte because RGBA32 fixes the byte order in memory and the pixel is read as
    // a little-endian word.
    std::uint32_t a = src >> 24;
    if (a == 255) {
        *dst = src;
        return;
    }
    if (a == 0 && src == 0) return;
    // Counting from 256 lets a shift stand in for the division. For a = 128 a full channel keeps
    // 255 * 128 >> 8 = 127, and a premultiplied source adds at most 128, so the sum ends at 255
    // and cannot spill into the next channel. This holds only while no source channel exceeds its
    // alpha.
    std::uint32_t keep = 256 - a;
    std::uint32_t d = *dst;
    std::uint32_t rb = (((d & kLanes) * keep) >> 8) & kLanes;
    std::uint32_t ga = ((((d >> 8) & kLanes) * keep) >> 8) & kLanes;
    *dst = src + (rb | (ga << 8));
}

// A premultiplied pixel scaled by a (straight) tint.
inline std::uint32_t Tint(std::uint32_t p, SDL_Color t) {
    // Colours take both the tint's colour and its alpha, while alpha takes only the alpha, so the
    // result stays premultiplied. Opaque white under a tint of (255, 0, 0, 128) becomes red 128,
    // green 0, blue 0, alpha 128.
    std::uint32_t r = Mul255(Mul255(p & 0xFF, t.r), t.a);
    std::uint32_t g = Mul255(Mul255((p >> 8) & 0xFF, t.g), t.a);
    std::uint32_t b = Mul255(Mul255((p >> 16) & 0xFF, t.b), t.a);
    std::uint32_t a = Mul255(p >> 24, t.a);
    return r | (g << 8) | (b << 16) | (a << 24);
}

// The texture walks one texel per pixel (within 2%) along the rows or the columns of the
// screen: the quad is upright or turned by quarter turns, and drawn at its own size.
inline bool IsUnitQuarterTurn(double dudx, double dudy, double dvdx, double dvdy) {
    constexpr double kSlack = 0.02;
    auto unit = [](double a) { return std::abs(std::abs(a) - 1.0) < kSlack; };
    // Much tighter than the unit test, because a slant adds up along the row: at 1e-4 it stays
    // under a tenth of a texel over 1000 pixels.
    auto zero = [](double a) { return std::abs(a) < 1e-4; };
    return (unit(dudx) && unit(dvdy) && zero(dudy) && zero(dvdx)) ||
           (unit(dudy) && unit(dvdx) && zero(dudx) && zero(dvdy));
}

#if defined(__SSE2__)
// The tint's factors per channel (colour times alpha, alpha), each in 0..256, in the lanes of
// an RGBA32 pixel widened to 16 bits.
inline __m128i TintLanes(SDL_Color t) {
    auto f = [](unsigned c, unsigned a) {
        // Adding 255 * 127, just under half the divisor, rounds to nearest. Full colour and alpha
        // give exactly 256, which leaves a channel unchanged; colour 255 with alpha 128 gives 129,
        // and 255 then scales to 128, as in Tint.
        return static_cast<short>((c * a * 256u + 255u * 127u) / (255u * 255u));
    };
    return _mm_setr_epi16(f(t.r, t.a), f(t.g, t.a), f(t.b, t.a), f(255, t.a), 0, 0, 0, 0);
}

// Tint on all four channels at once (within one step of Tint).
inline std::uint32_t TintSse(std::uint32_t p, __m128i lanes) {
    const __m128i zero = _mm_setzero_si128();
    __m128i wide = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), zero);
    // The largest sum is 255 * 256 + 128 = 65408, which still fits an unsigned 16-bit lane.
    __m128i scaled =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(wide, lanes), _mm_set1_epi16(128)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(scaled, zero)));
}
#endif

}  // namespace

// The source surface is left as it was, and the caller owns the copy and must free it.
SDL_Surface* PremultipliedCopy(SDL_Surface* surface) {
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (copy == nullptr) return nullptr;
    for (int y = 0; y < copy->h; ++y) {
        // Rows are found through the pitch, in bytes, because a surface may pad its rows beyond w
        // * 4.
        auto* row = reinterpret_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            std::uint8_t* p = row + x * 4;
            // Multiplying by 255/255 would change nothing, so opaque pixels are skipped.
            if (p[3] == 255) continue;
            // A colour of 200 at alpha 128 is stored as 100; at alpha 0 all three colours become
            // 0, whatever was hidden there.
            p[0] = static_cast<std::uint8_t>(Mul255(p[0], p[3]));
            p[1] = static_cast<std::uint8_t>(Mul255(p[1], p[3]));
            p[2] = static_cast<std::uint8_t>(Mul255(p[2], p[3]));
        }
    }
    return copy;
}

void FillRectBlend(SDL_Surface* target, float x0, float y0, float x1, float y1, SDL_Color color,
                   const SDL_Rect* clip) {
    if (target == nullptr || color.a == 0) return;
    const SDL_Rect frame{0, 0, target->w, target->h};
    SDL_Rect bounds = frame;
    // Cutting the clip to the frame keeps all later writes inside the surface, even when the
    // caller's clip reaches beyond it.
    if (clip != nullptr && SDL_IntersectRect(&frame, clip, &bounds) == SDL_FALSE) return;
    // ceil(edge - 0.5) is the first pixel whose centre is at or past the edge, and the end is
    // exclusive. A box from 2.5 to 5.5 covers pixels 2, 3 and 4, so boxes that share an edge
    // neither overlap nor leave a gap. The min and max accept the corners in either order.
    int xs = std::max(bounds.x, static_cast<int>(std::ceil(std::min(x0, x1) - 0.5f)));
    int xe = std::min(bounds.x + bounds.w, static_cast<int>(std::ceil(std::max(x0, x1) - 0.5f)));
    int ys = std::max(bounds.y, static_cast<int>(std::ceil(std::min(y0, y1) - 0.5f)));
    int ye = std::min(bounds.y + bounds.h, static_cast<int>(std::ceil(std::max(y0, y1) - 0.5f)));
    if (xs >= xe || ys >= ye) return;
    // Tinting opaque white turns the straight colour into the premultiplied pixel that the blend
    // expects.
    const std::uint32_t solid = Tint(0xFFFFFFFFu, color);
    auto* base = static_cast<std::uint8_t*>(target->pixels);
    const int n = xe - xs;
    for (int y = ys; y < ye; ++y) {
        auto* dst = reinterpret_cast<std::uint32_t*>(base + y * target->pitch) + xs;
        if (color.a == 255) {
            std::fill(dst, dst + n, solid);
            continue;
        }
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time: dst * (256 - a) / 256 + src, as Over does.
        const __m128i zero = _mm_setzero_si128();
        const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - color.a));
        const __m128i src = _mm_set1_epi32(static_cast<int>(solid));
        // Stops at the last full group of four and leaves x there for the scalar loop: with n =
        // 10, two groups are done here and two pixels remain. Loads and stores are the unaligned
        // kind, as xs can be any column.
        for (; x + 4 <= n; x += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
            __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), 8);
            __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), 8);
            // The byte addition would wrap on overflow, but the kept part is at most 255 - a and
            // the source at most a, as in Over.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                             _mm_add_epi8(_mm_packus_epi16(lo, hi), src));
        }
#endif
        for (; x < n; ++x)
            Over(dst + x, solid);
    }
}

void FillConvexPolygon(SDL_Surface* target, const SDL_Vertex* v, int count,
                       const SDL_Surface* texture, const SDL_Rect* clip) {
    if (target == nullptr || count < 3) return;
    const SDL_Rect frame{0, 0, target->w, target->h};
    SDL_Rect bounds = frame;
    if (clip != nullptr && SDL_IntersectRect(&frame, clip, &bounds) == SDL_FALSE) return;
    // Texture coordinates as an affine function of the screen point, from the best-shaped
    // triangle of the fan (a radial fill's thin slices are poor).
    double best = 0.0;
    int bi = 1;
    for (int i = 1; i + 1 < count; ++i) {
        // Twice the signed area of the triangle v[0], v[i], v[i + 1]. Keeping the sign in `best`
        // makes the divisions below come out right for either winding.
        double det = (v[i].position.x - v[0].position.x) * (v[i + 1].position.y - v[0].position.y) -
                     (v[i + 1].position.x - v[0].position.x) * (v[i].position.y - v[0].position.y);
        if (std::abs(det) > std::abs(best)) {
            best = det;
            bi = i;
        }
    }
    // With no triangle of any real area there is nothing to fill, and the gradients would divide
    // by almost zero.
    if (std::abs(best) < 1e-6) return;
    const SDL_Vertex& a = v[0];
    const SDL_Vertex& b = v[bi];
    const SDL_Vertex& c = v[bi + 1];
    double x1 = b.position.x - a.position.x, y1 = b.position.y - a.position.y;
    double x2 = c.position.x - a.position.x, y2 = c.position.y - a.position.y;
    // Texture coordinates run from 0 to 1, so the size turns them into texels. Without a texture
    // the gradients are still worked out but not used.
    double tw = texture ? texture->w : 1, th = texture ? texture->h : 1;
    double u1 = (b.tex_coord.x - a.tex_coord.x) * tw, u2 = (c.tex_coord.x - a.tex_coord.x) * tw;
    double w1 = (b.tex_coord.y - a.tex_coord.y) * th, w2 = (c.tex_coord.y - a.tex_coord.y) * th;
    // Cramer's rule for the change of u and v per pixel in x and y. With b 100 pixels to the right
    // of a, c 100 below b, and 200 texels across, u1 = u2 = 200 and best = 10000, so dudx is 2 and
    // dudy is 0.
    double dudx = (u1 * y2 - u2 * y1) / best, dudy = (u2 * x1 - u1 * x2) / best;
    double dvdx = (w1 * y2 - w2 * y1) / best, dvdy = (w2 * x1 - w1 * x2) / best;
    double u0 = a.tex_coord.x * tw, v0 = a.tex_coord.y * th;

    float minY = v[0].position.y, maxY = v[0].position.y;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    // Rows are chosen by their centres, here with an inclusive end. A polygon from 10.2 to 12.5
    // gives rows 10 and 11, as the centre of row 12 lies on the bottom edge and is left out.
    int yStart = std::max(bounds.y, static_cast<int>(std::ceil(minY - 0.5f)));
    int yEnd = std::min(bounds.y + bounds.h - 1, static_cast<int>(std::ceil(maxY - 0.5f)) - 1);
    const SDL_Color tint = v[0].color;
    const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const std::uint32_t solid = Tint(0xFFFFFFFFu, tint);
    auto* dstBase = static_cast<std::uint8_t*>(target->pixels);
    const auto* texBase = texture ? static_cast<const std::uint8_t*>(texture->pixels) : nullptr;
    const int texW = texture ? texture->w : 0, texH = texture ? texture->h : 0;
    // The pitch in pixels rather than bytes, for indexing the texture as 32-bit values.
    const int texPitch = texture ? texture->pitch / 4 : 0;

    const bool unitScale = texture != nullptr && IsUnitQuarterTurn(dudx, dudy, dvdx, dvdy);
#if defined(__SSE2__)
    const __m128i tintLanes = TintLanes(tint);
    auto tinted = [&](std::uint32_t p) { return plainTint ? p : TintSse(p, tintLanes); };
#else
    auto tinted = [&](std::uint32_t p) { return plainTint ? p : Tint(p, tint); };
#endif
    for (int y = yStart; y <= yEnd; ++y) {
        double yc = y + 0.5;
        // Starting out inverted means a row that no edge crosses keeps left > right and is skipped
        // below.
        double left = 1e30, right = -1e30;
        for (int i = 0; i < count; ++i) {
            const SDL_FPoint& p = v[i].position;
            const SDL_FPoint& q = v[(i + 1) % count].position;
            // Comparing both ends with the same strict test counts a vertex lying exactly on the
            // row centre only once where the outline passes through it. It also drops horizontal
            // edges, so the division below never has a zero divisor.
            if ((yc < p.y) == (yc < q.y)) continue;  // the edge does not cross this row
            double x = p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        // The same centre rule as for rows: a span from 3.2 to 6.5 covers pixels 3 to 5.
        int xStart = std::max(bounds.x, static_cast<int>(std::ceil(left - 0.5)));
        int xEnd = std::min(bounds.x + bounds.w - 1, static_cast<int>(std::ceil(right - 0.5)) - 1);
        if (xStart > xEnd) continue;
        auto* dst = reinterpret_cast<std::uint32_t*>(dstBase + y * target->pitch) + xStart;
        if (texBase == nullptr) {
            for (int x = xStart; x <= xEnd; ++x, ++dst)
                Over(dst, solid);
            continue;
        }
        // Walk the texture in 16.16 fixed point along the row; texel centres sit at +0.5.
        double xc = xStart + 0.5 - a.position.x, yr = yc - a.position.y;
        // Taking off half a texel makes the whole part the texel to the left and the fraction the
        // weight of the next one. A point at 3.75 becomes 3.25: texel 3 with a quarter of texel 4.
        double us = u0 + dudx * xc + dudy * yr - 0.5, vs = v0 + dvdx * xc + dvdy * yr - 0.5;
        // Textures stay far below 32768 texels a side, so 16.16 fits 32 bits.
        auto fu = static_cast<std::int32_t>(us * 65536.0);
        auto fv = static_cast<std::int32_t>(vs * 65536.0);
        auto du = static_cast<std::int32_t>(dudx * 65536.0);
        auto dv = static_cast<std::int32_t>(dvdx * 65536.0);
        const std::int32_t maxU = (texW - 1) * 65536, maxV = (texH - 1) * 65536;
        const auto* texels = reinterpret_cast<const std::uint32_t*>(texBase);
        // Upright or turned by quarter turns at (nearly) one texel per pixel: each pixel takes
        // its nearest texel, a plain blit; filtering would only blur it by up to half a pixel.
        if (unitScale) {
            const int count = xEnd - xStart;
            // The coordinate at the last pixel, in 64 bits so that the step times the count cannot
            // overflow.
            const std::int64_t endU = fu + static_cast<std::int64_t>(du) * count;
            const std::int64_t endV = fv + static_cast<std::int64_t>(dv) * count;
            auto inside = [](std::int64_t f, int size) {
                // 0x8000 is half a texel in 16.16, so the shift rounds to the nearest texel.
                const std::int64_t t = (f + 0x8000) >> 16;
                return t >= 0 && t < size;
            };
            // The walk is linear, so if its first and last texels are inside, those between are
            // too, and the loop can read without clamping. Other rows fall through to the filtered
            // loop, which clamps.
            if (inside(fu, texW) && inside(fv, texH) && inside(endU, texW) && inside(endV, texH)) {
                for (int x = xStart; x <= xEnd; ++x, ++dst, fu += du, fv += dv) {
                    const std::uint32_t p =
                        texels[((fv + 0x8000) >> 16) * texPitch + ((fu + 0x8000) >> 16)];
                    Over(dst, tinted(p));
                }
                continue;
            }
        }
        for (int x = xStart; x <= xEnd; ++x, ++dst, fu += du, fv += dv) {
            // Clamping repeats the border texels for points that fall just outside the texture.
            std::int32_t cu = std::clamp(fu, 0, maxU);
            std::int32_t cv = std::clamp(fv, 0, maxV);
            int tx = static_cast<int>(cu >> 16);
            int ty = static_cast<int>(cv >> 16);
            // In the last column or row the step to the neighbour is 0, so the filter reads the
            // same texel again and never goes past the texture.
            int nx = tx + 1 < texW ? 1 : 0;
            int ny = ty + 1 < texH ? texPitch : 0;
            const std::uint32_t* t = texels + ty * texPitch + tx;
#if defined(__SSE2__)
            // The top eight bits of the fraction serve as weights: a position of 3.25 gives 64 of
            // 256.
            std::uint32_t p = BilinearSse(t[0], t[nx], t[ny], t[ny + nx],
                                          static_cast<std::uint32_t>((cu >> 8) & 0xFF),
                                          static_cast<std::uint32_t>((cv >> 8) & 0xFF));
#else
            std::uint32_t p = Bilinear(t[0], t[nx], t[ny], t[ny + nx],
                                       static_cast<std::uint32_t>((cu >> 8) & 0xFF),
                                       static_cast<std::uint32_t>((cv >> 8) & 0xFF));
#endif
            Over(dst, tinted(p));
        }
    }
}

}  // namespace platform
