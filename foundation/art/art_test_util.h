/*
 * Measures painted bitmaps for tests, by colour distance, by mean colour over a region and by
 * exact equality, and names cards for failure messages.
 */
#pragma once

#include <cmath>
#include <string>

#include "foundation/art/card_index.h"
#include "foundation/art/pixels.h"

namespace foundation::art::testing {

// Straight-line distance over red, green and blue, from 0 to about 441.7 for black against white;
// alpha plays no part.
inline float ColorDistance(Rgba a, Rgba b) {
    const float dr = static_cast<float>(a.r) - b.r;
    const float dg = static_cast<float>(a.g) - b.g;
    const float db = static_cast<float>(a.b) - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// Mean colour of a rectangle of pixels, weighted by alpha; alpha is the plain mean.
inline Rgba MeanColor(const Bitmap& s, int x0, int y0, int w, int h) {
    double r = 0, g = 0, b = 0, a = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const Rgba p = s.PixelAt(x, y);
            // An opaque red pixel beside a fully transparent green one gives pure red with alpha
            // 127.
            r += p.r * p.a;
            g += p.g * p.a;
            b += p.b * p.a;
            a += p.a;
        }
    }
    // With no coverage there is no weight to divide by.
    if (a == 0) return Rgba(0, 0, 0, 0);
    return Rgba(static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / (w * h)));
}

// "SA", "H10": a card named in a failure message.
inline std::string NameOf(CardIndex card) {
    return std::string(1, "?DCHS"[static_cast<int>(card.Suit)]) + RankText(card.Rank);
}

inline bool SamePixels(const Bitmap& a, const Bitmap& b) {
    // The loops index both bitmaps by a's size, so sizes must match first.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!(a.PixelAt(x, y) == b.PixelAt(x, y))) return false;
    return true;
}

}  // namespace foundation::art::testing
