/*
 * Paints the table cloth and the header bar pixel by pixel from a TableDesign. Each pixel's
 * brightness is a base gradient plus noise seeded from the design's id, with no random state, so
 * repeated calls agree. The designs live in one static list, and references to them stay valid for
 * the whole run.
 */
#include "foundation/art/table_felt_art.h"

#include <algorithm>
#include <cmath>

#include "foundation/art/sdf.h"

namespace foundation::art {

const std::vector<TableDesign>& TableDesigns() {
    static const std::vector<TableDesign> designs = {
        {0, "Classic Green", Rgba::Hex(0x1F7A45), true},
        {1, "Ocean Blue", Rgba::Hex(0x1D5C93), false},
        {2, "Casino Red", Rgba::Hex(0x8E2230), false},
        {3, "Midnight", Rgba::Hex(0x2A2F3A), false},
    };
    return designs;
}

const TableDesign& TableDesignForId(int id) {
    for (const TableDesign& d : TableDesigns())
        if (d.id == id) return d;
    // Relies on the list never being empty.
    return TableDesigns().front();
}

Bitmap TableFeltArt::PaintFelt(const TableDesign& design, int width, int height) {
    Bitmap out = Bitmap::Create(width, height);
    // Leaves before the divisions by reach and blotch, which need a positive size.
    if (!out) return out;
    const float cx = width * 0.5f;
    const float cy = height * 0.52f;
    const float reach = std::hypot(width * 0.5f, height * 0.5f);
    // The three noise layers use seed, seed + 1 and seed + 2. The wide step between ids keeps one
    // design's seeds apart from the next one's.
    const unsigned seed = static_cast<unsigned>(design.id) * 7919u + 17u;
    // The mottling scales with the screen so it looks the same on every size.
    const float blotch = std::max(width, height) / 9.0f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (x - cx) / reach;
            const float dy = (y - cy) / reach;
            const float r2 = (dx * dx + dy * dy) * 2.0f;
            // Light in the middle, falling off towards the corners.
            float k = 1.10f - 0.42f * r2;
            // Subtracting 0.5 centres the noise on zero, so it varies the brightness without
            // shifting its average. This layer adds at most 0.03 either way, the two finer ones
            // 0.025 each.
            k += (ValueNoise(x / blotch, y / blotch, seed) - 0.5f) * 0.06f;
            k += (ValueNoise(x / 3.0f, y / 3.0f, seed + 1) - 0.5f) * 0.05f;
            k += (HashNoise(x, y, seed + 2) - 0.5f) * 0.05f;
            // A faint twill: diagonal threads every few pixels.
            k += (((x + y) % 4) == 0 ? 0.012f : 0.0f);
            // At 320 x 180 the top left corner has r2 of about 2.04 and k of about 0.24 before
            // noise, so the floor of 0.3 keeps the corners from going too dark.
            out.SetPixel(x, y, Shade(design.felt, std::max(k, 0.3f)));
        }
    }
    return out;
}

Bitmap TableFeltArt::PaintHeaderBar(const TableDesign& design, int width, int height) {
    Bitmap out = Bitmap::Create(width, height);
    if (!out) return out;
    const float bar = height * 0.875f;  // the solid part; the rest is the shadow on the felt
    const Rgba top = design.isOrigin ? Rgba::Hex(0x6B4326) : Shade(design.felt, 0.55f);
    const Rgba bottom = design.isOrigin ? Rgba::Hex(0x3E2412) : Shade(design.felt, 0.32f);
    const Rgba gold = Rgba::Hex(0xD6AE52);
    // For height 64 the bar ends at 56 and the rule is about 2.7 thick: tint down to 53.3, gold to
    // 56, shadow to 64.
    const float rule = std::max(2.0f, height / 24.0f);
    const unsigned seed = 4242u + static_cast<unsigned>(design.id);
    for (int y = 0; y < height; ++y) {
        const float fy = y + 0.5f;
        for (int x = 0; x < width; ++x) {
            Rgba c;
            if (fy < bar - rule) {
                c = Mix(top, bottom, fy / bar);
                if (design.isOrigin) {
                    // Wood grain: long streaks along the bar.
                    const float grain = ValueNoise(x / 60.0f, y / 2.5f, seed) - 0.5f;
                    c = Shade(c, 1.0f + grain * 0.22f);
                } else {
                    c = Shade(c, 1.0f + (HashNoise(x, y, seed) - 0.5f) * 0.04f);
                }
                // A thin highlight along the very top edge.
                if (fy < 1.5f) c = Mix(c, Rgba::Hex(0xFFFFFF), 0.18f);
            } else if (fy < bar) {
                const float t = (fy - (bar - rule)) / rule;
                c = Shade(gold, 1.15f - 0.35f * t);
            } else {
                // The shadow is an eighth of the height, less than one pixel for bars under 8
                // high, hence the lower limit on the divisor. At height 64, row 57 has t = 0.19
                // and an alpha of about 73, row 62 about 4.
                const float t = (fy - bar) / std::max(1.0f, height - bar);
                c = Rgba(0, 0, 0, detail::ClampByte(110.0f * (1.0f - t) * (1.0f - t)));
            }
            out.SetPixel(x, y, c);
        }
    }
    return out;
}

}  // namespace foundation::art
