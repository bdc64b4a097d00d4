/*
 * Builds the leave-the-table question, inactive, and ties its two buttons to hiding the panel or
 * quitting the application. The click subscriptions live in the component from Awake to OnDestroy.
 */
#include "table/quit_panel.h"

#include "foundation/game_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "table/panel_kit.h"

namespace table {

// Create fills in the buttons only after AddComponent, so this has to run later than that; a
// button still missing here is never subscribed.
void QuitPanel::Awake() {
    if (platform::Button* b = keepPlayingButton.Get())
        clicks_.push_back(b->onClick().Subscribe(this, &QuitPanel::OnKeepPlaying));
    if (platform::Button* b = quitButton.Get())
        clicks_.push_back(b->onClick().Subscribe(this, &QuitPanel::OnQuit));
}

void QuitPanel::OnDestroy() {
    clicks_.clear();
}

void QuitPanel::OnKeepPlaying() {
    gameObject()->SetActive(false);
}

void QuitPanel::OnQuit() {
    // With no game manager the engine is told to quit directly, so the button works without one
    // too.
    if (foundation::GameManager* manager = foundation::GameManager::Existing())
        manager->QuitGame();
    else
        platform::Engine::Instance().Quit();
}

QuitPanel* QuitPanel::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    const PanelKit::Question question =
        PanelKit::QuestionDialog("QuitPanel", canvasRoot, kSortingOrder, kTitle, kMessage,
                                 {"KeepPlayingButton", "Keep Playing", PanelKit::kGreen},
                                 {"QuitButton", "Quit", PanelKit::kRed}, 340.0f, 190.0f);
    platform::GameObject* root = question.root;
    auto* panel = root->AddComponent<QuitPanel>();
    panel->keepPlayingButton = question.left;
    panel->quitButton = question.right;
    root->SetActive(false);
    return panel;
}

}  // namespace table
