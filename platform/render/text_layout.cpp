/*
 * Turns styled runs of text into positioned segments, each a string in one font and colour.
 * LayoutText picks a font per run, has Tokenize cut the runs into words and breaks, fills lines
 * greedily, then joins each line's tokens into segments on a common baseline. Horizontal alignment
 * comes last because it may depend on the widest line. Here y grows downwards from the top of the
 * text.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/font_cache.h"

namespace platform {

namespace {

struct Token {
    int run = 0;
    std::string text;  // a word with the spaces after it
    bool lineBreak = false;
};

struct Line {
    std::vector<Token> tokens;
    bool wrapped = false;  // ended by wrapping rather than by a line break or the end
};

// Width in pixels; a null font, empty text or a failed SDL_ttf call counts as 0, so layout carries
// on.
float Measure(TTF_Font* font, const std::string& text) {
    if (font == nullptr || text.empty()) return 0.0f;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

std::string TrimTrailingSpaces(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Cuts where a letter follows spaces, so "one two" gives "one " and "two". The end of a run also
// ends a token, which keeps each token to one font and colour.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& text = runs[r].text;
        std::string current;
        bool inSpaces = false;
        auto flush = [&] {
            if (!current.empty()) tokens.push_back(Token{r, std::move(current), false});
            current.clear();
            inSpaces = false;
        };
        for (char c : text) {
            if (c == '\n') {
                flush();
                tokens.push_back(Token{r, "", true});
            } else if (c == '\r') {
                continue;
            } else if (c == ' ') {
                current += c;
                inSpaces = true;
            } else {
                if (inSpaces) flush();
                current += c;
            }
        }
        flush();
    }
    return tokens;
}

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutRequest& request,
                      FontCache& fonts) {
    TextLayout layout;
    std::vector<TTF_Font*> runFonts;
    runFonts.reserve(runs.size());
    for (const TextRun& run : runs) {
        int size = request.pixelSize;
        // A run's own size is scaled and then rounded, so 15 at a scale of 1.5 becomes 23, while
        // pixelSize is used unscaled.
        if (run.size) size = static_cast<int>(std::lround(*run.size * request.runScale));
        runFonts.push_back(fonts.Get(request.fontName, request.bold || run.bold,
                                     request.italic || run.italic, std::max(size, 1)));
    }
    TTF_Font* baseFont =
        fonts.Get(request.fontName, request.bold, request.italic, std::max(request.pixelSize, 1));

    // Lines.
    std::vector<Line> lines(1);
    float lineWidth = 0.0f;
    for (Token& token : Tokenize(runs)) {
        if (token.lineBreak) {
            lines.emplace_back();
            lineWidth = 0.0f;
            continue;
        }
        TTF_Font* font = runFonts[token.run];
        float full = Measure(font, token.text);
        // A line's first token is accepted at any width, so a word wider than the box overflows
        // instead of leaving an empty line.
        if (request.wrap && request.boxWidth > 0.0f && !lines.back().tokens.empty()) {
            // Trailing spaces may hang over the edge. In a box of 100 with 60 used, a word of 40
            // plus a space of 5 still fits; the line then measures 105 and the next word wraps.
            float fit = Measure(font, TrimTrailingSpaces(token.text));
            if (lineWidth + fit > request.boxWidth + 0.5f) {
                lines.back().wrapped = true;
                lines.emplace_back();
                lineWidth = 0.0f;
            }
        }
        lineWidth += full;
        lines.back().tokens.push_back(std::move(token));
    }

    // Segments, line by line.
    struct LineSpan {
        std::size_t first;
        std::size_t end;
        float width;
    };
    std::vector<LineSpan> lineSpans;
    float top = 0.0f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        Line& line = lines[li];
        std::vector<TextLayout::Segment> segs;
        for (const Token& token : line.tokens) {
            if (!segs.empty() && segs.back().font == runFonts[token.run] &&
                segs.back().color == runs[token.run].color) {
                segs.back().text += token.text;
                continue;
            }
            TextLayout::Segment seg;
            seg.text = token.text;
            seg.font = runFonts[token.run];
            seg.color = runs[token.run].color;
            segs.push_back(std::move(seg));
        }
        // Spaces left at a wrap would shift centred or right-aligned text. Lines ended by a break
        // keep theirs.
        if (line.wrapped && !segs.empty()) segs.back().text = TrimTrailingSpaces(segs.back().text);

        int ascent = 0;
        int descent = 0;
        int skip = 0;
        for (const auto& seg : segs) {
            if (seg.font == nullptr) continue;
            ascent = std::max(ascent, TTF_FontAscent(seg.font));
            descent = std::max(descent, -TTF_FontDescent(seg.font));
            skip = std::max(skip, TTF_FontLineSkip(seg.font));
        }
        if (skip == 0 && baseFont != nullptr) {  // an empty line keeps the label's spacing
            ascent = TTF_FontAscent(baseFont);
            descent = -TTF_FontDescent(baseFont);
            skip = TTF_FontLineSkip(baseFont);
        }

        float x = 0.0f;
        for (auto& seg : segs) {
            seg.line = static_cast<int>(li);
            seg.x = x;
            seg.width = Measure(seg.font, seg.text);
            seg.height = seg.font != nullptr ? static_cast<float>(TTF_FontHeight(seg.font)) : 0;
            // Lowers smaller fonts to the common baseline: with a line ascent of 20, a font ascent
            // of 12 starts 8 further down.
            seg.y = top + static_cast<float>(ascent - (seg.font ? TTF_FontAscent(seg.font) : 0));
            x += seg.width;
        }
        std::size_t first = layout.segments.size();
        for (auto& seg : segs) {
            if (!seg.text.empty() && seg.font != nullptr) layout.segments.push_back(std::move(seg));
        }
        lineSpans.push_back({first, layout.segments.size(), x});
        layout.width = std::max(layout.width, x);
        bool last = li + 1 == lines.size();
        // The last line adds no gap below it: with skip 24, ascent 18 and descent 5, two lines are
        // 24 + 23 = 47 high.
        top += last ? static_cast<float>(ascent + descent) : static_cast<float>(skip);
    }
    layout.height = top;
    layout.lineCount = static_cast<int>(lines.size());
    // Without a box, lines align against the widest one.
    float box = request.boxWidth > 0.0f ? request.boxWidth : layout.width;
    for (const LineSpan& span : lineSpans) {
        // alignX is the share of free space placed on the left: width 60 in a box of 100 at 0.5
        // moves by 20. An overlong line gets a negative offset.
        float offset = (box - span.width) * request.alignX;
        for (std::size_t i = span.first; i < span.end; ++i)
            layout.segments[i].x += offset;
    }
    return layout;
}

}  // namespace platform
