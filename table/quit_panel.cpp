#include "table/quit_panel.h"

#include "foundation/game_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "table/panel_kit.h"

namespace table {

void QuitPanel::Awake() {
    if (platform::Button* b = keepPlayingButton.Get())
        b->onClick().AddListener(this, &QuitPanel::OnKeepPlaying);
    if (platform::Button* b = quitButton.Get()) b->onClick().AddListener(this, &QuitPanel::OnQuit);
}

void QuitPanel::OnDestroy() {
    if (platform::Button* b = keepPlayingButton.Get())
        b->onClick().RemoveListener(this, &QuitPanel::OnKeepPlaying);
    if (platform::Button* b = quitButton.Get())
        b->onClick().RemoveListener(this, &QuitPanel::OnQuit);
}

void QuitPanel::OnKeepPlaying() {
    gameObject()->SetActive(false);
}

void QuitPanel::OnQuit() {
    if (foundation::GameManager* manager = foundation::GameManager::Existing())
        manager->QuitGame();
    else
        platform::Engine::Instance().Quit();
}

QuitPanel* QuitPanel::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("QuitPanel", canvasRoot);
    auto* layer = root->AddComponent<platform::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(900.0f, 460.0f));
    PanelKit::Label("Title", body, glm::vec2(820.0f, 80.0f), glm::vec2(0.0f, 150.0f), kTitle, 52,
                    PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    PanelKit::Label("Message", body, glm::vec2(760.0f, 120.0f), glm::vec2(0.0f, 30.0f), kMessage,
                    34, PanelKit::kText);
    auto* panel = root->AddComponent<QuitPanel>();
    panel->keepPlayingButton =
        PanelKit::MakeButton("KeepPlayingButton", body, glm::vec2(340.0f, 96.0f),
                             glm::vec2(-190.0f, -140.0f), "Keep Playing", PanelKit::kGreen, 40);
    panel->quitButton =
        PanelKit::MakeButton("QuitButton", body, glm::vec2(340.0f, 96.0f),
                             glm::vec2(190.0f, -140.0f), "Quit", PanelKit::kRed, 40);
    root->SetActive(false);
    return panel;
}

}  // namespace table
