#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_anchor.h"
#include "platform/weak_ref.h"

namespace platform {

class Image;
class Text;

// A one-line text entry. Its text is UTF-8; its length and characterLimit count UTF-16 code
// units (an emoji outside the basic plane counts 2, "é" counts 1). Typed text comes from the
// input layer through TypeText / Backspace / Submit while the field has the focus; it is
// cleaned (invalid bytes replaced, control characters dropped) and cut at the limit without
// splitting a character. What a person typed is shown with rich text off, on one line clipped
// to its label's rect; a line wider than that shows its end, where the typing goes. While the
// field has the focus a caret blinks after the text (half a second on, half off, of unscaled
// time, on again at every change), where the renderer measures it; headless play, which draws
// nothing, places none.
class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& text() const { return text_; }
    // Sets the text (cleaned and cut to the limit); reports onValueChanged when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    // 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // Length in UTF-16 code units.
    std::size_t Length() const;

    // The label showing the text (rich text is switched off on it; it gets the caret and is
    // clipped to its rect) and the hint shown while the text is empty.
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Text* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Text* text);

    // Raised with the text after every change.
    SceneEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    // Raised with the text when editing ends (submit, focus lost).
    SceneEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    // Focus for typing; the input layer starts text input while a field has it. A field that
    // cannot take it yet (not yet enabled, or its dialog still fading in) takes it as soon as it
    // can, unless editing is ended first.
    void ActivateInputField();
    // Ends editing: raises onEndEdit once if it had the focus.
    void DeactivateInputField();
    // The field that has the focus, if any.
    static InputField* Focused();

    // Input layer: text typed (UTF-8, one key or a composed string) while focused.
    void TypeText(std::string_view utf8);
    // Input layer: removes the last character while focused.
    void Backspace();
    // Input layer: Enter; ends editing.
    void Submit() { DeactivateInputField(); }

    // The bar that shows where the next letter goes; shown only while it blinks on.
    Image* caret() const { return caret_.Get(); }
    static constexpr double kCaretBlinkSeconds = 0.5;

    // A click gives the field the focus.
    void OnPointerClick(const PointerEventData& eventData) override;

    void LateUpdate() override;

    void OnDisable() override;
    void OnDestroy() override;

private:
    // Cleans `text` and cuts it to the limit.
    std::string Fit(std::string_view text) const;
    void Assign(std::string text, bool notify);
    void UpdateLabels();
    // Keeps the end of the text in view and the caret after it, blinking.
    void UpdateCaret();
    void RestartBlink();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    bool focusPending_ = false;
    WeakRef<Text> textComponent_;
    WeakRef<Text> placeholder_;
    WeakRef<Image> caret_;
    TextAnchor labelAlignment_ = TextAnchor::MiddleCenter;  // the label's own, while it fits
    double blinkStart_ = 0.0;
    SceneEvent<const std::string&> onValueChanged_;
    SceneEvent<const std::string&> onEndEdit_;
};

}  // namespace platform
