#pragma once

#include <vector>

#include "foundation/art/pixels.h"

namespace foundation::art {

enum class BackPattern { DiamondLattice, Stripes, Dots };

// One card-back design the customization lists.
struct BackDesign {
    int id;
    const char* name;
    Rgba primary;    // the field of the back
    Rgba secondary;  // the pattern drawn over it
    BackPattern pattern;
};

const std::vector<BackDesign>& BackDesigns();
// The design of an id; unknown ids give the first design.
const BackDesign& BackDesignForId(int id);

// Card backs and the card shadow, at any pixel size.
class CardBackArt {
public:
    // A white-margined card with the design's pattern inside a framed field.
    static Bitmap Paint(const BackDesign& design, int width, int height);

    // Soft shadow of a card: a blurred rounded rectangle, `blur` pixels of falloff on each side,
    // black at `opacity` in its middle. The surface is the card plus `blur` on every side, so the
    // card's rectangle sits at (blur, blur).
    static Bitmap PaintShadow(int cardWidth, int cardHeight, int blur, float opacity = 0.45f);
};

}  // namespace foundation::art
