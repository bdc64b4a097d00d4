/*
 * Builds a dialog in code, leaves it switched off, and shows or hides it by switching its root
 * object. Close clicks are listened to only between OnEnable and OnDisable.
 */
#include "menus/leaderboard_fake_panel.h"
#include "foundation/back_key_closer.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "table/panel_kit.h"

namespace menus {

using table::PanelKit;

void LeaderboardFakePanel::Show() {
    gameObject()->SetActive(true);
}

void LeaderboardFakePanel::Hide() {
    gameObject()->SetActive(false);
}

// Uses closeButton as it is at this moment, so the button must be assigned before the panel is
// enabled. With no button there is nothing to subscribe to.
void LeaderboardFakePanel::OnEnable() {
    if (platform::Button* b = closeButton.Get())
        closeClick_ = b->onClick().Subscribe(this, &LeaderboardFakePanel::Hide);
}

void LeaderboardFakePanel::OnDisable() {
    closeClick_.Reset();
}

LeaderboardFakePanel* LeaderboardFakePanel::Create(platform::GameObject* parent) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("LeaderboardFakePanel", parent);
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(820.0f, 440.0f));
    PanelKit::Label("Title", body, glm::vec2(740.0f, 80.0f), glm::vec2(0.0f, 140.0f), "LEADERBOARD",
                    52, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    PanelKit::Label("Message", body, glm::vec2(700.0f, 110.0f), glm::vec2(0.0f, 25.0f),
                    "The leaderboard is coming soon.", 36, PanelKit::kText);
    auto* panel = root->AddComponent<LeaderboardFakePanel>();
    panel->closeButton =
        PanelKit::MakeButton("CloseButton", body, glm::vec2(300.0f, 96.0f),
                             glm::vec2(0.0f, -135.0f), "Close", PanelKit::kBlue, 40);
    // The back key closer is handed the close button, so it can only be added once that button
    // exists.
    foundation::BackKeyCloser::Add(root, panel->closeButton.Get());
    root->SetActive(false);
    return panel;
}

}  // namespace menus
