/*
 * Awake paints the label for the toggle's current state, so its colour is right before the first
 * change arrives; with no toggle or no label nothing is painted.
 */
#include "foundation/text_toggle_color_setter.h"

#include "platform/ui/color.h"

namespace foundation {

void TextToggleColorSetter::Awake() {
    if (platform::Toggle* t = toggle.Get()) OnToggleValueChange(t->isOn());
}

void TextToggleColorSetter::OnToggleValueChange(bool value) {
    platform::Text* label = text.Get();
    if (label == nullptr) return;
    const glm::ivec3 c = value ? colorActive : colorInactive;
    label->SetColor(platform::Color32(c.r, c.g, c.b));
}

}  // namespace foundation
