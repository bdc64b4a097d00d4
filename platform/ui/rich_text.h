#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"

namespace platform {

// One stretch of text with a single style. Colour and size are absent where the label's own
// colour and font size apply.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<int> size;

    bool operator==(const TextRun&) const = default;
};

// Splits labelled text into styled runs. Understood tags: <b></b>, <i></i>,
// <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>, <size=N> ... </size>; they nest. Anything
// else that looks like a tag (unknown names, bad values, a closing tag with nothing open) stays
// in the text literally. Adjacent runs of equal style are merged; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view source);

// The text a reader sees once the tags are taken out.
std::string StripRichText(std::string_view source);

// Parses "#RRGGBB" or "#RRGGBBAA" (case-insensitive).
std::optional<Color> ParseHexColor(std::string_view hex);

}  // namespace platform
