/*
 * Moves each live target by its shift when height / width, in whole numbers, is at most 1:
 * 1080x1920 gives 1 and shifts, 1080x2400 gives 2 and does not.
 */
#include "foundation/custom_rect_transform_value_setter.h"

#include "platform/input/screen.h"

namespace foundation {

void CustomRectTransformValueSetter::Start() {
    const int width = platform::Screen::width();
    const int ratio = width == 0 ? 0 : platform::Screen::height() / width;
    if (ratio > 1) return;
    for (const RectTrasformSetValue& value : rectTrasformSetValues) {
        platform::RectTransform* target = value.target.Get();
        if (target == nullptr) continue;
        target->SetAnchoredPosition(target->anchoredPosition() + value.posShift);
    }
}

}  // namespace foundation
