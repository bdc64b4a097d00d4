/*
 * Shows the banner with the SpadesBroken animation and hands `done` on to it.
 */
#include "table/spades_broken_panel_controller_ui.h"

#include <utility>

namespace table {

void SpadesBrokenPanelControllerUI::Show(std::function<void()> done) {
    ShowWith(engine::GameplayAnimationTypes::SpadesBroken, std::move(done));
}

}  // namespace table
