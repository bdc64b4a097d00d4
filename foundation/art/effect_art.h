#pragma once

#include "foundation/art/pixels.h"

namespace foundation::art {

// Small sprites of the table effects.
class EffectArt {
public:
    // A soft round spark: white core fading through the colour to nothing.
    static Bitmap PaintSpark(int size, Rgba color);
    // A four-pointed glinting star with a glow.
    static Bitmap PaintStar(int size, Rgba color);
    // The glowing rounded outline drawn beneath a hinted card. The surface is the card plus
    // `glow` pixels on every side; the card's rectangle sits at (glow, glow).
    static Bitmap PaintHintGlow(int cardWidth, int cardHeight, int glow, Rgba color);
    // A gold coin with a raised rim and a spade struck in its face.
    static Bitmap PaintCoin(int size);
};

}  // namespace foundation::art
