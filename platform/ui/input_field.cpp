/*
 * Holds one line of editable text, the typing focus and a blinking caret. Setters, typing and
 * backspace all end in Assign, which ignores unchanged text and otherwise refreshes the labels and
 * the blink before telling listeners. At most one field has the focus, tracked in a file-wide
 * pointer, so activating one ends the edit of another. LateUpdate grants a focus asked for while
 * the field was not interactable, then places the caret from the label's measured text.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace platform {

namespace {

// Not owned: deactivation and OnDestroy both clear it, so that it does not outlive its field.
InputField* g_focused = nullptr;

// The anchor on the right of the same row: where a text too wide for its label is held.
TextAnchor RightOfRow(TextAnchor anchor) {
    // Anchors count in rows of three, so index 4 gives 4 / 3 * 3 + 2 = 5, the last of its row.
    return static_cast<TextAnchor>(static_cast<int>(anchor) / 3 * 3 + 2);
}

// Drops C0 controls and DEL: a one-line field holds no line breaks, tabs or escapes.
std::string DropControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // As a signed char, a byte of a multi-byte letter would be negative, compare below 0x20
        // and be dropped.
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) continue;
        out += c;
    }
    return out;
}

}  // namespace

std::string InputField::Fit(std::string_view text) const {
    std::string clean = DropControls(SanitizeUtf8(text));
    // Zero means no limit. Cleaning comes first, so dropped characters do not use up the limit,
    // which counts UTF-16 units.
    if (characterLimit_ > 0) {
        return std::string(TruncateUtf16(clean, static_cast<std::size_t>(characterLimit_)));
    }
    return clean;
}

void InputField::SetText(std::string_view text) {
    Assign(Fit(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(Fit(text), false);
}

void InputField::Assign(std::string text, bool notify) {
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabels();
    RestartBlink();
    // Runs last, so a listener that reads or sets the text finds the field and its labels up to
    // date.
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Cuts text already held to the new limit; listeners hear of it only if that changed the text.
    Assign(Fit(text_), true);
}

std::size_t InputField::Length() const {
    return Utf16Length(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text != nullptr) {
        text->SetRichText(false);
        text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
        // Kept because UpdateCaret moves the label to the right while the text is too wide, and
        // needs this to go back.
        labelAlignment_ = text->alignment();
        GameObject* label = text->gameObject();
        if (label->GetComponent<RectMask>() == nullptr) label->AddComponent<RectMask>();
        // One caret serves the field: after a change of label it stays under its first host, and
        // UpdateCaret converts between the two spaces.
        if (caret_.Get() == nullptr) {
            // Beside the label, not in it: at the end of a line that fills the label the caret
            // stands in the field's margin, not over the last letter.
            GameObject* host = label->parent() != nullptr ? label->parent() : label;
            GameObject* bar = GameObject::Create("Caret", host, true);
            auto* image = bar->AddComponent<Image>();
            image->SetRaycastTarget(false);
            bar->SetActive(false);
            caret_ = image;
        }
    }
    UpdateLabels();
}

void InputField::SetPlaceholder(Text* text) {
    placeholder_ = text;
    UpdateLabels();
}

void InputField::UpdateLabels() {
    if (Text* label = textComponent_.Get()) {
        label->SetRichText(false);
        label->SetText(text_);
    }
    if (Text* hint = placeholder_.Get()) hint->SetEnabled(text_.empty());
}

InputField* InputField::Focused() {
    return g_focused;
}

void InputField::ActivateInputField() {
    if (focused_) return;
    // A request made too early is remembered; LateUpdate retries it until the field is
    // interactable or DeactivateInputField cancels it.
    focusPending_ = !IsInteractable();
    if (focusPending_) return;
    // The other field's end-of-edit listeners run here, before this one takes the focus.
    if (g_focused != nullptr && g_focused != this) g_focused->DeactivateInputField();
    focused_ = true;
    g_focused = this;
    RestartBlink();
}

void InputField::DeactivateInputField() {
    focusPending_ = false;
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field again does not end the
    // edit twice.
    focused_ = false;
    if (g_focused == this) g_focused = nullptr;
    onEndEdit_.Invoke(text_);
}

void InputField::TypeText(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string typed = text_;
    typed.append(utf8);
    // Fits the joined text, not just the new part: with a limit of 5, "abcd" plus "xyz" becomes
    // "abcdx".
    Assign(Fit(typed), true);
}

void InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return;
    Assign(std::string(DropLastCodePoint(text_)), true);
}

void InputField::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    if (Image* bar = caret_.Get()) bar->gameObject()->SetActive(false);
}

void InputField::LateUpdate() {
    if (focusPending_ && IsInteractable()) ActivateInputField();
    UpdateCaret();
}

void InputField::RestartBlink() {
    blinkStart_ = Time::UnscaledNow();
}

void InputField::UpdateCaret() {
    Text* label = textComponent_.Get();
    Image* bar = caret_.Get();
    if (label == nullptr || bar == nullptr || label->rectTransform() == nullptr) return;
    const Rect box = label->rectTransform()->rect();
    std::optional<Rect> ink = label->MeasuredExtent();
    // A line wider than the label shows its end, where the typing goes.
    const bool tooWide = ink && !text_.empty() && ink->width > box.width + 0.5f;
    const TextAnchor wanted = tooWide ? RightOfRow(labelAlignment_) : labelAlignment_;
    if (label->alignment() != wanted) {
        label->SetAlignment(wanted);
        // The new alignment moves the letters, so the extent measured above no longer holds.
        ink = label->MeasuredExtent();
    }
    const double since = Time::UnscaledNow() - blinkStart_;
    // Lit for the first half of each period, so restarting the blink on an edit shows the caret at
    // once.
    const bool blinkOn = std::fmod(since, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    const bool show = focused_ && blinkOn && ink.has_value() && label->isActiveAndEnabled();
    if (bar->gameObject()->activeSelf() != show) bar->gameObject()->SetActive(show);
    if (!show) return;

    // A thin bar the height of the letters, just after the last one (where the line starts
    // when there is none), no further than a bar's width past the label's edges.
    const float height = static_cast<float>(label->fontSize()) * 1.1f;
    const float width = std::max(2.0f, static_cast<float>(label->fontSize()) / 16.0f);
    const glm::vec2 align = AnchorFractionFromTopLeft(label->alignment());
    float x = box.xMin() + box.width * align.x;
    // Centre of the bar on an empty line: align.y of 0 puts it half its height below the top edge,
    // 0.5 in the middle, 1 half its height above the bottom.
    float y = box.yMax() - align.y * box.height + (align.y - 0.5f) * height;
    if (ink->width > 0.0f) {
        x = ink->xMax() + width;
        y = ink->center().y;
    }
    x = std::clamp(x, box.xMin() - width, box.xMax() + width);
    RectTransform* rt = bar->rectTransform();
    RectTransform* host =
        rt->parent() != nullptr ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
    if (host == nullptr) return;
    // The label and the caret's parent have their own local spaces, so the point goes through
    // world space and is then taken from the parent's centre.
    const glm::vec3 world = label->rectTransform()->TransformPoint(glm::vec3(x, y, 0.0f));
    const glm::vec2 size(width, height);
    const glm::vec2 at = glm::vec2(host->InverseTransformPoint(world)) - host->rect().center();
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (rt->anchoredPosition() != at) rt->SetAnchoredPosition(at);
    if (bar->color() != label->color()) bar->SetColor(label->color());
}

void InputField::OnDestroy() {
    // Drops a focus still held without calling the end-of-edit listeners.
    focused_ = false;
    if (g_focused == this) g_focused = nullptr;
}

}  // namespace platform
