#pragma once

#include <vector>

#include "foundation/art/pixels.h"

namespace foundation::art {

// One table skin the customization lists.
struct TableDesign {
    int id;
    const char* name;
    Rgba felt;      // the cloth colour at the middle of the table
    bool isOrigin;  // the original skin, whose header is the wooden one
};

const std::vector<TableDesign>& TableDesigns();
// The design of an id; unknown ids give the first design.
const TableDesign& TableDesignForId(int id);

// Table backgrounds: the felt and the header bar along the top of the screen.
class TableFeltArt {
public:
    // Felt with a soft light in the middle, a darker rim and a fine cloth grain; the same design
    // and size always give the same pixels.
    static Bitmap PaintFelt(const TableDesign& design, int width, int height);

    // The bar under the top controls: wood with a gold rule for the original skin, a darkened
    // tint of the felt for the others. Its lowest eighth fades out as a soft shadow on the felt.
    static Bitmap PaintHeaderBar(const TableDesign& design, int width, int height);
};

}  // namespace foundation::art
