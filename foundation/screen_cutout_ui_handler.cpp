/*
 * Derives each live target's anchored y from the bottom of the safe area and its own height,
 * leaving x as it was.
 */
#include "foundation/screen_cutout_ui_handler.h"

#include "platform/input/screen.h"

namespace foundation {

void ScreenCutoutUIHandler::Start() {
    const platform::Rect safe = platform::Screen::safeArea();
    for (const auto& ref : targets) {
        platform::RectTransform* target = ref.Get();
        if (target == nullptr) continue;
        const glm::vec2 pos = target->anchoredPosition();
        // With a safe area at y 100, a target 80 high gets 100 - 20 = 80.
        target->SetAnchoredPosition({pos.x, safe.y - 0.25f * target->rect().height});
    }
}

}  // namespace foundation
