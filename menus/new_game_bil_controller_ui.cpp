/*
 * Builds a yes/no dialog and runs the caller's answer to it. Create leaves the dialog switched
 * off; a caller stores both answers with SetCallbacks and then switches the object on. OnEnable
 * connects the two buttons and OnDisable disconnects them. A click only runs the stored callback,
 * so hiding the panel is left to that callback.
 */
#include "menus/new_game_bil_controller_ui.h"
#include "foundation/back_key_closer.h"

#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"

namespace menus {

using table::PanelKit;

// Both callbacks are replaced together, so an empty one leaves its button without effect instead
// of keeping an earlier answer.
void NewGameBilControllerUI::SetCallbacks(table::NewGameReason reason,
                                          std::function<void()> onYesClick,
                                          std::function<void()> onNoClick) {
    if (platform::Text* text = messageText.Get())
        text->SetText(reason == table::NewGameReason::RuleChange ? kRuleChangeMessage
                                                                 : kRestartMessage);
    onYesClick_ = std::move(onYesClick);
    onNoClick_ = std::move(onNoClick);
}

// The answer may ask again (a toggle set back reports once more and stores new callbacks),
// so the callback runs from a copy that the new ones cannot pull out from under it.
void NewGameBilControllerUI::YesClick() {
    std::function<void()> callback = onYesClick_;
    if (callback) callback();
}

void NewGameBilControllerUI::NoClick() {
    std::function<void()> callback = onNoClick_;
    if (callback) callback();
}

void NewGameBilControllerUI::OnEnable() {
    if (platform::Button* b = yesButton.Get())
        clicks_.push_back(b->onClick().Subscribe(this, &NewGameBilControllerUI::YesClick));
    if (platform::Button* b = noButton.Get())
        clicks_.push_back(b->onClick().Subscribe(this, &NewGameBilControllerUI::NoClick));
}

void NewGameBilControllerUI::OnDisable() {
    // Without this each reopening would add another pair of subscriptions, and one click would run
    // its callback twice.
    clicks_.clear();
}

NewGameBilControllerUI* NewGameBilControllerUI::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    // No goes on the left and Yes on the right. The rule-change text is a placeholder until
    // SetCallbacks picks the message.
    const PanelKit::Question question = PanelKit::QuestionDialog(
        "NewGameBilPanel", canvasRoot, kSortingOrder, kTitle, kRuleChangeMessage,
        {"NoButton", "No", PanelKit::kGrey}, {"YesButton", "Yes", PanelKit::kGreen});
    platform::GameObject* root = question.root;
    auto* panel = root->AddComponent<NewGameBilControllerUI>();
    panel->noButton = question.left;
    panel->yesButton = question.right;
    panel->messageText = question.message;
    foundation::BackKeyCloser::Add(root, panel->noButton.Get());
    root->SetActive(false);
    return panel;
}

}  // namespace menus
