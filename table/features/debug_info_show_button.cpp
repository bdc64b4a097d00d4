/*
 * Counts taps on a button and activates the panel object on the third, provided each tap comes at
 * most half a second after the one before.
 */
#include "table/features/debug_info_show_button.h"

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"

namespace table {

void DebugInfoShowButton::OnEnable() {
    if (button != nullptr && !button->IsDestroyed())
        click_ = button->onClick().Subscribe(this, &DebugInfoShowButton::HandleClick);
}

void DebugInfoShowButton::OnDisable() {
    click_.Reset();
}

void DebugInfoShowButton::HandleClick() {
    HandleClickAt(static_cast<float>(platform::Time::Now()));
}

void DebugInfoShowButton::HandleClickAt(float t) {
    // The gap runs from the previous tap, not the first: 0.0, 0.4, 0.8 counts 1, 2, 3, but 0.0,
    // 0.4, 1.0 ends at 1.
    if (t - lastClickTime > CLICK_TIME_THRESHOLD)
        clickCount = 1;
    else
        clickCount += 1;
    lastClickTime = t;
    if (clickCount > 2) {
        if (debugInfoPanel != nullptr) debugInfoPanel->SetActive(true);
        clickCount = 0;
    }
}

}  // namespace table
