#pragma once

#include <vector>

#include "foundation/art/canvas.h"
#include "foundation/art/card_index.h"

namespace foundation::art {

// The four suit symbols as filled outlines, drawn by our own geometry so pips stay sharp at any
// size. Unit space: one unit high, centred on (0, 0), y pointing down.
class SuitShape {
public:
    // The outlines that together make the symbol (they overlap; fill them all in one colour).
    static const std::vector<std::vector<Vec2>>& Outlines(Suits suit);
    // Width of the symbol for a height of one.
    static float AspectRatio(Suits suit);
    // Fills the symbol `height` pixels high centred on `center`, upside down when `turned`.
    static void Draw(Canvas& canvas, Suits suit, Vec2 center, float height, Rgba color,
                     bool turned = false);
    // Signed distance to the symbol in the same unit space, for outlines and glows.
    static float Distance(Suits suit, Vec2 unitPoint);
};

}  // namespace foundation::art
