/*
 * Builds a panel of test buttons that change coins, score and game speed, with a text that shows
 * the running statistics. Each button calls one Admin method with a fixed number. The coin methods
 * and the text share the same player log, so a change shows at the next Update.
 */
#include "table/features/admin_panel.h"

#include <string>

#include "engine/player_log_history.h"
#include "engine/spades.h"
#include "engine/stats_manager.h"
#include "platform/clamped_math.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/weak_ref.h"
#include "table/panel_kit.h"
#include "table/scores_button_controller.h"

namespace table {

// The text is rebuilt from the log on each Update, so the methods below need not refresh it
// themselves.
void Admin::Update() {
    if (text == nullptr) return;
    engine::PlayerLogHistory& stats = engine::StatsManager::PlayerLogHistory();
    text->SetText("Rounds: " + std::to_string(stats.RoundsPlayed) + "\nWin: " +
                  std::to_string(stats.WinGame()) + "\nCoin: " + std::to_string(stats.Coin()));
}

void Admin::AddCoin(int value) {
    engine::PlayerLogHistory& stats = engine::StatsManager::PlayerLogHistory();
    // The amount is tripled, which is why the "+15 coins" button passes 5. AddClamped keeps the
    // sum within range instead of letting it wrap.
    stats.SetCoin(platform::AddClamped(stats.Coin(), 3 * value));
}

void Admin::AddRound(int value) {
    engine::Spades* game = spades.Get();
    if (game == nullptr) return;
    engine::SpadesData& data = game->GetData();
    // Before the first scored round there is no entry to change, so the current round is
    // summarised first to create one.
    if (data.GetTeamPlayedRoundsCount() == 0) game->SummarizeRoundStats();
    auto found = data.TeamsRoundsStatsHistory.find(engine::Team::SideType::Us);
    // The history is checked again, because back() on an empty list would be undefined behaviour.
    if (found == data.TeamsRoundsStatsHistory.end() || found->second.empty()) return;
    // Only the total of Us's latest round changes; its hand score and the earlier rounds stay as
    // they are.
    found->second.back().TotalScore += value;
    if (scoresButton != nullptr && !scoresButton->IsDestroyed()) scoresButton->UpdateStats(&data);
}

void Admin::Speed(int value) {
    // The value is a factor on game time: 1 is normal speed, 4 is four times as fast.
    platform::Time::SetTimeScale(static_cast<float>(value));
}

Admin* Admin::Create(platform::GameObject* canvasRoot, ScoresButtonController* scoresButton) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root =
        PanelKit::Rect("Admin", canvasRoot, glm::vec2(420.0f, 520.0f), glm::vec2(-700.0f, 120.0f));
    PanelKit::AddPlate(root, glm::vec2(420.0f, 520.0f), PanelKit::kDialogRadius, PanelKit::kBody,
                       PanelKit::kFrame, 4, true, true);
    auto* admin = root->AddComponent<Admin>();
    admin->scoresButton = scoresButton;
    admin->text = PanelKit::Label("Text", root, glm::vec2(380.0f, 150.0f), glm::vec2(0.0f, 170.0f),
                                  "", 30, PanelKit::kText, platform::TextAnchor::UpperLeft);
    struct Action {
        const char* caption;
        void (Admin::*method)(int);
        int value;
    };
    // The number is the method's argument and not always the amount in the caption.
    const Action actions[] = {{"+15 coins", &Admin::AddCoin, 5},
                              {"+50 score", &Admin::AddRound, 50},
                              {"Speed 1", &Admin::Speed, 1},
                              {"Speed 2", &Admin::Speed, 2},
                              {"Speed 4", &Admin::Speed, 4}};
    // The buttons fill two columns from the top: indexes 0 and 1 at y 60, 2 and 3 at -30, and 4
    // alone on the left at -120.
    float y = 60.0f;
    int index = 0;
    for (const Action& action : actions) {
        const float x = index % 2 == 0 ? -100.0f : 100.0f;
        platform::Button* button =
            PanelKit::MakeButton(action.caption, root, glm::vec2(180.0f, 70.0f), glm::vec2(x, y),
                                 action.caption, PanelKit::kBlue, 28);
        // Method and value are copied because `action` refers to an array that is gone once Create
        // returns, while the listener lives on with the button.
        const auto method = action.method;
        const int value = action.value;
        button->onClick().AddPersistentListener(
            [admin, method, value] { (admin->*method)(value); });
        // y moves down only after a right-hand button, which completes the pair.
        if (index % 2 == 1) y -= 90.0f;
        ++index;
    }
    // The panel starts hidden, and the caller shows it through the returned component.
    root->SetActive(false);
    return admin;
}

}  // namespace table
