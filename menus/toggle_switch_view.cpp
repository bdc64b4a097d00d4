/*
 * Copies the toggle's state to the knob and caption on every late update, so no change event is
 * needed. With the default travel the knob sits at x = 30 or -30.
 */
#include "menus/toggle_switch_view.h"

#include <glm/vec2.hpp>

#include "platform/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "table/panel_kit.h"

namespace menus {

void ToggleSwitchView::LateUpdate() {
    platform::Toggle* t = toggle.Get();
    if (t == nullptr) return;
    if (platform::RectTransform* k = knob.Get())
        k->SetAnchoredPosition(glm::vec2(t->isOn() ? travel : -travel, 0.0f));
    if (platform::Text* label = caption.Get())
        label->SetColor(t->IsInteractable() ? table::PanelKit::kText : table::PanelKit::kGrey);
}

}  // namespace menus
