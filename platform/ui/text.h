#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "platform/scene_revision.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_anchor.h"

namespace platform {

// A label. With richText on (the default, for the game's own texts) the tags of rich_text.h
// style the text; text that came from a person or from outside (a typed name, a remote
// string) must be shown with richText off, so that its tags appear literally.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    // Wrap: lines also break at spaces to the rect's width. Overflow: only at line breaks, a line
    // wider than the rect reaching past it (a field's one line of typing).
    enum class HorizontalWrapMode { Wrap, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) {
        fontSize_ = size;
        SceneRevision::Bump();
    }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) {
        fontStyle_ = style;
        SceneRevision::Bump();
    }
    // Font face by name; the renderer resolves it.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) {
        font_ = std::move(font);
        SceneRevision::Bump();
    }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) {
        alignment_ = alignment;
        SceneRevision::Bump();
    }

    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) {
        horizontalOverflow_ = mode;
        SceneRevision::Bump();
    }

    bool richText() const { return richText_; }
    void SetRichText(bool on);

    // The text as styled runs (one literal run when richText is off). A run without its own
    // colour or size uses the label's.
    const std::vector<TextRun>& runs() const;
    // What a reader sees: the text without the tags that styled it.
    std::string VisibleText() const;

    // Where the glyphs land in the label's own space, as they are drawn (empty for no text), for
    // widgets that place something by the text, as a field its caret. None while nothing
    // measures: the renderer does, and headless play has none.
    std::optional<Rect> MeasuredExtent() const;
    using Measure = std::function<Rect(const Text&)>;
    static void SetMeasure(Measure measure);

private:
    std::string text_;
    int fontSize_ = 36;
    FontStyle fontStyle_ = FontStyle::Normal;
    std::string font_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    bool richText_ = true;
    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
};

}  // namespace platform
