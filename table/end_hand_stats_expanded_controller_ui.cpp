/*
 * Builds the detailed score view and copies each team's last scored round into its row. Create
 * lays out a header, the two rows and, on request, a target line and a continue button.
 * UpdateStats then walks the same row list, asking the game data for each side's figures.
 */
#include "table/end_hand_stats_expanded_controller_ui.h"

#include "engine/spades_data.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"
#include "table/table_hooks.h"
#include "table/team_round_stats_controller_ui.h"

namespace table {

// Null data, a side with no scored round or a row that is gone leaves the old figures in place.
// The target text is refreshed in every case, since it comes from the hooks and not from the data.
void EndHandStatsExpandedControllerUI::UpdateStats(const engine::SpadesData* data) {
    if (data != nullptr) {
        for (auto& [side, ref] : statsUIDictionary) {
            TeamRoundStatsControllerUI* row = ref.Get();
            std::optional<engine::Team::Stats> s = data->GetTeamLastRoundStats(side);
            if (row != nullptr && s) row->Fill(*s);
        }
    }
    SetTargetScore(Hooks().MatchScore());
}

// Only the rows are reset; the target text stays.
void EndHandStatsExpandedControllerUI::ClearStats() {
    for (auto& [side, ref] : statsUIDictionary)
        if (TeamRoundStatsControllerUI* row = ref.Get()) row->ClearAll();
}

EndHandStatsExpandedControllerUI* EndHandStatsExpandedControllerUI::Create(
    platform::GameObject* parent, bool withContinue, bool withTarget) {
    platform::GameObject* root = PanelKit::Stretch("ExpandedView", parent);
    auto* view = root->AddComponent<EndHandStatsExpandedControllerUI>();
    const float width = 1300.0f;
    TeamRoundStatsControllerUI::CreateHeader(root, glm::vec2(0.0f, 140.0f), width);
    // Us is added before Them, and this order is also the index order of statsUIDictionary. The
    // rows sit 72 units apart, at 80 and 8.
    view->statsUIDictionary.emplace_back(
        engine::Team::SideType::Us,
        TeamRoundStatsControllerUI::Create(root, engine::Team::SideType::Us, glm::vec2(0.0f, 80.0f),
                                           width));
    view->statsUIDictionary.emplace_back(
        engine::Team::SideType::Them,
        TeamRoundStatsControllerUI::Create(root, engine::Team::SideType::Them,
                                           glm::vec2(0.0f, 8.0f), width));
    // The label starts empty and gets its text from the first UpdateStats. Without it or the
    // button, the matching reference stays empty.
    if (withTarget)
        view->targetScore = PanelKit::Label("TargetScore", root, glm::vec2(width, 50.0f),
                                            glm::vec2(0.0f, -110.0f), "", 34, PanelKit::kTitle);
    if (withContinue)
        view->continueButton =
            PanelKit::MakeButton("ContinueButton", root, glm::vec2(320.0f, 90.0f),
                                 glm::vec2(0.0f, -220.0f), "Continue", PanelKit::kGreen);
    return view;
}

}  // namespace table
