/*
 * Turns text with a small set of tags into runs that each carry one style. ParseRichText looks for
 * candidates between angle brackets, ApplyTag updates the current Style for those it accepts, and
 * Emit writes the text before the tag under the style that held until then. Rejected candidates
 * simply remain part of the pending text. StripRichText joins the runs of the same parse, so both
 * agree on what counts as a tag.
 */
#include "platform/ui/rich_text.h"

#include <charconv>

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bold and italic are counters, so a doubled opening tag needs two closing ones. Colours and sizes
// are stacks whose last entry applies. The kinds are independent, so their closing tags may come
// in any order.
struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
};

// Applies the tag in `tag` (without the angle brackets) to the style; false when it is not one
// of ours, so the caller keeps it as text.
bool ApplyTag(std::string_view tag, Style& style) {
    // The comma discards the new count and returns true. Names must match exactly, so an
    // upper-case letter or an extra space makes the tag literal.
    if (tag == "b") return ++style.bold, true;
    if (tag == "i") return ++style.italic, true;
    if (tag == "/b") {
        if (style.bold == 0) return false;
        return --style.bold, true;
    }
    if (tag == "/i") {
        if (style.italic == 0) return false;
        return --style.italic, true;
    }
    if (tag == "/color") {
        if (style.colors.empty()) return false;
        return style.colors.pop_back(), true;
    }
    if (tag == "/size") {
        if (style.sizes.empty()) return false;
        return style.sizes.pop_back(), true;
    }
    constexpr std::string_view kColor = "color=";
    if (tag.starts_with(kColor)) {
        auto color = ParseHexColor(tag.substr(kColor.size()));
        // Nothing is pushed, so with no other colour open the matching closing tag stays literal
        // too.
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    constexpr std::string_view kSize = "size=";
    if (tag.starts_with(kSize)) {
        std::string_view value = tag.substr(kSize.size());
        int size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // from_chars stops at the first character that is not part of the number, so the end check
        // rejects "40px". Accepted sizes run from 1 to 1000.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0 || size > 1000) {
            return false;
        }
        style.sizes.push_back(size);
        return true;
    }
    return false;
}

void Emit(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    if (text.empty()) return;
    TextRun run;
    run.bold = style.bold > 0;
    run.italic = style.italic > 0;
    if (!style.colors.empty()) run.color = style.colors.back();
    if (!style.sizes.empty()) run.size = style.sizes.back();
    // Merging hides tags that had no effect: "a<b></b>b" gives one run, "ab".
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.bold == run.bold && last.italic == run.italic && last.color == run.color &&
            last.size == run.size) {
            last.text.append(text);
            return;
        }
    }
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so the six-digit form is opaque. The pair 80 gives 8 * 16 + 0 = 128, or
    // about 0.502.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseRichText(std::string_view source) {
    std::vector<TextRun> runs;
    Style style;
    std::size_t textStart = 0;
    std::size_t pos = 0;
    while (pos < source.size()) {
        if (source[pos] != '<') {
            ++pos;
            continue;
        }
        std::size_t close = source.find('>', pos + 1);
        if (close == std::string_view::npos) break;
        // A '<' inside the candidate means the first one was plain text.
        std::size_t nextOpen = source.find('<', pos + 1);
        // npos exceeds any close position, so having no further '<' passes this test. In "1<2 <b>"
        // the scan restarts at the second '<'.
        if (nextOpen < close) {
            pos = nextOpen;
            continue;
        }
        // ApplyTag changes the style in place, but the pending text belongs to the old one.
        Style before = style;
        if (ApplyTag(source.substr(pos + 1, close - pos - 1), style)) {
            Emit(runs, before, source.substr(textStart, pos - textStart));
            textStart = close + 1;
        }
        // After a rejected tag textStart has not moved, so the tag is emitted with the text around
        // it.
        pos = close + 1;
    }
    Emit(runs, style, source.substr(textStart));
    return runs;
}

std::string StripRichText(std::string_view source) {
    std::string plain;
    for (const TextRun& run : ParseRichText(source))
        plain += run.text;
    return plain;
}

}  // namespace platform
