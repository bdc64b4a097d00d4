#pragma once

#include "foundation/art/canvas.h"
#include "foundation/art/card_index.h"

namespace foundation::art {

// The double-headed portrait of a jack, queen or king inside its framed panel. Each rank has its
// own silhouette (cap and staff, tiara and flower, crown and beard) so it reads at a glance.
class CourtFigure {
public:
    struct Colors {
        Rgba suit;    // robe and frame
        Rgba accent;  // second robe colour
        Rgba gold;    // trim, crown
        Rgba paper;   // panel background
        Rgba ink;     // outlines
    };

    static Colors ColorsFor(Rgba suitColor);

    // Draws the panel and both halves of the figure into `panel` (canvas coordinates).
    static void Draw(Canvas& canvas, const RectF& panel, Ranks rank, Suits suit,
                     const Colors& colors);
};

}  // namespace foundation::art
