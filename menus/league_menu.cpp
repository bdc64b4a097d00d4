/*
 * Builds the start menu in code and wires its two buttons. OnEnable subscribes to the clicks and
 * OnDisable drops them; Play starts the engine's game if needed and switches the menu off, while
 * the leaderboard button shows a panel created along with the menu. The engine, the buttons and
 * the panel are weak references, checked before each use.
 */
#include "menus/league_menu.h"

#include "engine/spades.h"
#include "menus/leaderboard_fake_panel.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "table/panel_kit.h"

namespace menus {

using table::PanelKit;

// The shell calls these at start-up; the menu stays as the scene placed it (hidden), and the
// game controller starts the game by itself.
void LeagueMenu::Show() {}

void LeagueMenu::Hide() {}

// Also false when the menu itself is switched on but a parent object is off.
bool LeagueMenu::IsShowing() const {
    return gameObject()->activeInHierarchy();
}

// With no engine left the click still closes the menu.
void LeagueMenu::PlayButtonClick() {
    // A game already under way (the controller starts one itself) just goes on.
    engine::Spades* core = spades.Get();
    if (core != nullptr && !core->GameStarted()) core->StartGame();
    gameObject()->SetActive(false);
}

void LeagueMenu::LeaderboardOpen() {
    if (LeaderboardFakePanel* board = leaderboardFakePanel.Get()) board->Show();
}

void LeagueMenu::OnEnable() {
    if (platform::Button* b = playButton.Get())
        clicks_.push_back(b->onClick().Subscribe(this, &LeagueMenu::PlayButtonClick));
    if (platform::Button* b = leaderboardButton.Get())
        clicks_.push_back(b->onClick().Subscribe(this, &LeagueMenu::LeaderboardOpen));
}

// OnEnable appends to clicks_, so the list must be emptied here. Otherwise a menu enabled twice
// would hold two subscriptions for each button, and one tap would run its handler twice.
void LeagueMenu::OnDisable() {
    clicks_.clear();
}

LeagueMenu* LeagueMenu::Create(platform::GameObject* canvasRoot, engine::Spades* spades) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("LeagueMenu", canvasRoot);
    auto* layer = root->AddComponent<platform::Canvas>();
    // The sorting order set next counts only because this canvas overrides the sorting it would
    // get from its parent canvas.
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder);
    PanelKit::Shade(root, platform::Color32(6, 16, 30, 215));
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(860.0f, 640.0f));
    PanelKit::Label("Suit", body, glm::vec2(200.0f, 150.0f), glm::vec2(0.0f, 215.0f),
                    "\xE2\x99\xA0", 130, PanelKit::kTitle, platform::TextAnchor::MiddleCenter);
    PanelKit::Label("Title", body, glm::vec2(780.0f, 100.0f), glm::vec2(0.0f, 95.0f), "SPADES", 84,
                    PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    PanelKit::Label("Subtitle", body, glm::vec2(780.0f, 60.0f), glm::vec2(0.0f, 20.0f),
                    "You and your partner against the table", 32, PanelKit::kMuted);
    auto* menu = root->AddComponent<LeagueMenu>();
    menu->spades = spades;
    menu->playButton = PanelKit::MakeButton(kPlayButtonName, body, glm::vec2(420.0f, 110.0f),
                                            glm::vec2(0.0f, -90.0f), "Play", PanelKit::kGreen, 52);
    menu->leaderboardButton =
        PanelKit::MakeButton("LeaderboardButton", body, glm::vec2(420.0f, 84.0f),
                             glm::vec2(0.0f, -215.0f), "Leaderboard", PanelKit::kBlue, 36);
    // Placed under the menu's root, so the panel disappears with the menu when Play closes it.
    menu->leaderboardFakePanel = LeaderboardFakePanel::Create(root);
    root->SetActive(false);
    return menu;
}

}  // namespace menus
