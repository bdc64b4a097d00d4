/*
 * Lets the base toggle handle a click, then reports the resulting state.
 */
#include "menus/design_item_toggle.h"

namespace menus {

void DesignItemToggle::OnPointerClick(const platform::PointerEventData& eventData) {
    platform::Toggle::OnPointerClick(eventData);
    OnClicked.Invoke(this, isOn());
}

}  // namespace menus
