/*
 * Converts the safe area into fractions of the screen, the form anchors take, and sets the lower
 * and upper corners independently by flag.
 */
#include "foundation/safe_area_panel.h"

#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/rect_transform.h"

namespace foundation {

void SafeAreaPanel::Start() {
    platform::RectTransform* rect = gameObject()->rectTransform();
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    // No screen yet (a zero-sized window): anchors would divide by zero.
    if (rect == nullptr || w <= 0.0f || h <= 0.0f) return;
    const platform::Rect safe = platform::Screen::safeArea();
    // On a screen 2000 high, a safe area starting at y 100 gives a lower anchor of 0.05.
    if (updateBotBorder) rect->SetAnchorMin({safe.x / w, safe.y / h});
    if (updateTopBorder)
        rect->SetAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

}  // namespace foundation
