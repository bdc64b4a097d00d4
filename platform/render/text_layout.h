#pragma once

#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/rich_text.h"

namespace platform {

class FontCache;

// Text set in lines, in pixels, measured from the top-left corner of its block.
struct TextLayout {
    struct Segment {
        std::string text;
        TTF_Font* font = nullptr;
        std::optional<Color> color;  // absent: the label's colour
        float x = 0.0f;
        float y = 0.0f;  // top of the font's ascent
        float width = 0.0f;
        float height = 0.0f;
        int line = 0;  // which line of the block it is set in, from the top
    };

    std::vector<Segment> segments;
    float width = 0.0f;   // widest line
    float height = 0.0f;  // all lines
    int lineCount = 0;
};

// What the label asks for, already in pixels.
struct TextLayoutRequest {
    std::string fontName;
    int pixelSize = 36;     // the label's size; a run's own size is scaled by `runScale`
    float runScale = 1.0f;  // pixels per unit of a run's <size=N>
    bool bold = false;      // the label's style, combined with each run's
    bool italic = false;
    float boxWidth = 0.0f;  // lines wrap at word boundaries to this width; 0: no wrapping
    bool wrap = true;     // false: lines break at line breaks only, aligned in the box all the same
    float alignX = 0.0f;  // 0 left, 0.5 centre, 1 right: where each line sits in the box
};

// Breaks the runs into lines (at line breaks, and at spaces where a line would pass the box
// width; a word wider than the box stays whole) and places every same-style stretch of a line.
TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutRequest& request,
                      FontCache& fonts);

}  // namespace platform
