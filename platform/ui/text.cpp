/*
 * A changed text or rich-text flag marks the cached runs stale, and the next runs() call rebuilds
 * them for VisibleText() and other readers. Measuring goes through one function shared by all
 * labels.
 */
#include "platform/ui/text.h"

#include "platform/scene_revision.h"

namespace platform {

namespace {

// Built on first call, so SetMeasure works even during static initialisation.
Text::Measure& Measurer() {
    static Text::Measure measure;
    return measure;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runsValid_ = false;
    SceneRevision::Bump();
}

void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    runsValid_ = false;
    SceneRevision::Bump();
}

const std::vector<TextRun>& Text::runs() const {
    if (!runsValid_) {
        if (richText_) {
            runs_ = ParseRichText(text_);
        } else {
            runs_.clear();
            // Empty literal text gives no runs, not one empty run.
            if (!text_.empty()) {
                TextRun literal;
                literal.text = text_;
                runs_.push_back(std::move(literal));
            }
        }
        runsValid_ = true;
    }
    // A reference to the cache: a later rebuild changes its contents.
    return runs_;
}

std::string Text::VisibleText() const {
    std::string visible;
    for (const TextRun& run : runs())
        visible += run.text;
    return visible;
}

std::optional<Rect> Text::MeasuredExtent() const {
    // Calling an empty std::function would throw.
    if (!Measurer()) return std::nullopt;
    return Measurer()(*this);
}

void Text::SetMeasure(Measure measure) {
    Measurer() = std::move(measure);
}

}  // namespace platform
