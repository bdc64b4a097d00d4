/*
 * Forwards a view's continue button to an event and writes its target text, doing nothing for a
 * widget that is absent.
 */
#include "table/end_hand_stats_controller_ui_base.h"

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace table {

void EndHandStatsControllerUIBase::SubscribeOnContinueButton(platform::SceneEvent<>* event) {
    platform::Button* button = continueButton.Get();
    if (button == nullptr || event == nullptr) return;
    // Each call adds a listener, so subscribing twice would raise the event twice per press.
    button->onClick().AddListener([event] { event->Invoke(); });
}

void EndHandStatsControllerUIBase::SetTargetScore(int value) {
    if (platform::Text* label = targetScore.Get())
        label->SetText("Reach " + std::to_string(value) + " to Win!");
}

}  // namespace table
