/*
 * Shows the inherited banner with the spades-broken animation type.
 */
#include "table/spades_broken_panel_controller_ui.h"

namespace table {

void SpadesBrokenPanelControllerUI::Show() {
    ShowWith(engine::GameplayAnimationTypes::SpadesBroken);
}

}  // namespace table
