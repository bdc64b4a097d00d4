#pragma once

#include "foundation/art/canvas.h"
#include "foundation/art/pixels.h"

namespace foundation::art {

// The side a score plate belongs to: the player's partnership or the other one.
enum class PlateSide { Us, Them };

// The edge of a bid bubble its tail points out of, towards the seat that speaks.
enum class TailSide { Down, Up, Left, Right };

// Backgrounds of the table's message and score widgets; their texts are drawn over them.
class WidgetArt {
public:
    // Glossy rounded plate with a gold rim, blue for us, red for them.
    static Bitmap PaintScorePlate(PlateSide side, int width, int height);

    // White speech bubble with a tail; the tail takes a fifth of the short side of the surface.
    static Bitmap PaintBidBubble(TailSide tail, int width, int height);
    // Where the body of the bubble lies in its surface, for placing the text.
    static RectF BidBubbleBody(TailSide tail, int width, int height);

    // A ribbon banner: a band across the middle with folded, notched ends behind it.
    static Bitmap PaintBanner(Rgba color, int width, int height);
};

}  // namespace foundation::art
