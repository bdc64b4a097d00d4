#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/art/card_index.h"
#include "foundation/art/font_lookup.h"
#include "foundation/art/pixels.h"

namespace foundation::art {

// The looks a card-front design can take.
enum class FrontStyle {
    Classic = 0,    // pips, portraits, red and black
    EasyRead = 1,   // jumbo corner index, one large centre symbol, monogram courts
    FourColor = 2,  // classic layout on ivory, each suit its own colour
};

// One card-front design the customization lists: its id and its look.
struct FrontDesign {
    int id;
    FrontStyle style;
    const char* name;
};

const std::vector<FrontDesign>& FrontDesigns();
// The look of a design id; unknown ids fall back to the first design.
FrontStyle FrontStyleForId(int id);

// The colour of the suit symbols and indices in a style.
Rgba SuitColor(Suits suit, FrontStyle style);

// Corner radius of every card shape (faces, backs, shadows, highlights) at a card width.
float CardCornerRadius(float cardWidth);

// A picture reaching `margin` pixels beyond a card on every side, for what is drawn around its
// rounded outline (shadows, highlights), with the card's centre, half size and corner radius.
struct AroundCard {
    Bitmap picture;
    glm::vec2 center{0.0f};
    glm::vec2 half{0.0f};
    float radius = 0.0f;
};
AroundCard MakeAroundCard(int cardWidth, int cardHeight, int margin);

// Paints card faces at any pixel size (140 x 196 is the 1x card). Every face of a style shares
// its layout, proportional to the size, so 2x output is the same picture at twice the detail.
class CardFaceArt {
public:
    explicit CardFaceArt(FontLookup& fonts) : fonts_(fonts) {}

    Bitmap Paint(const CardIndex& card, FrontStyle style, int width, int height);

private:
    FontLookup& fonts_;
};

}  // namespace foundation::art
