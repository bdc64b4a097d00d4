#include "table/cheering_panel_controller_ui.h"

#include <utility>

#include "platform/ui/text.h"

namespace table {

void CheeringPanelControllerUI::Show(std::string text, std::function<void()> done) {
    // The text is in place before the clip can end (an inactive banner ends at once).
    if (tmpText != nullptr) tmpText->SetText(std::move(text));
    ShowWith(engine::GameplayAnimationTypes::Cheering, std::move(done));
}

}  // namespace table
