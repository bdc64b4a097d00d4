/*
 * Updates the flag and the marker before raising OnSetState, so listeners see the new state.
 */
#include "menus/base_dot.h"

namespace menus {

void BaseDot::SetState(bool on) {
    IsEnable = on;
    if (platform::GameObject* marker = dot.Get()) marker->SetActive(on);
    OnSetState.Raise();
}

}  // namespace menus
