/*
 * Holds the text of a one-line field and the single focus shared by all fields. New text, whether
 * typed or set by code, passes through Fit and then Assign, which ignores an unchanged value,
 * refreshes the labels and only then notifies. Focus is kept both in focused_ and in g_focused,
 * and the two must change together.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace platform {

namespace {

InputField* g_focused = nullptr;

// Drops C0 controls and DEL: a one-line field holds no line breaks, tabs or escapes.
std::string DropControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so this test cannot break
        // one apart.
        if (u < 0x20 || u == 0x7F) continue;
        out += c;
    }
    return out;
}

}  // namespace

std::string InputField::Fit(std::string_view text) const {
    // Cleaning comes before cutting, so dropped characters use up none of the limit.
    std::string clean = DropControls(SanitizeUtf8(text));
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
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // A lower limit cuts the present text at once and reports the change.
    Assign(Fit(text_), true);
}

std::size_t InputField::Length() const {
    return Utf16Length(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text != nullptr) text->SetRichText(false);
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
    if (!IsInteractable() || focused_) return;
    // The previous field ends its edit, raising onEndEdit, before this one takes the focus.
    if (g_focused != nullptr && g_focused != this) g_focused->DeactivateInputField();
    focused_ = true;
    g_focused = this;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    if (g_focused == this) g_focused = nullptr;
    onEndEdit_.Invoke(text_);
}

void InputField::TypeText(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string typed = text_;
    typed.append(utf8);
    Assign(Fit(typed), true);
}

void InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return;
    Assign(std::string(DropLastCodePoint(text_)), true);
}

void InputField::OnPointerClick(const PointerEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::OnDestroy() {
    // Drops the focus without raising onEndEdit, so g_focused never points to a destroyed field.
    focused_ = false;
    if (g_focused == this) g_focused = nullptr;
}

}  // namespace platform
