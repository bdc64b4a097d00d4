/*
 * Shows the teams' results one played round at a time. UpdateStats stores the data and jumps to
 * the latest round; the paging buttons then go through MoveTo, which limits the index, refreshes
 * the buttons and refills the rows. These steps share currentRoundIndex, counted from zero, and
 * maxRound, which is a count. Create leaves the sheet cleared and inactive.
 */
#include "table/scores_panel_controller_ui.h"
#include "foundation/back_key_closer.h"

#include <algorithm>
#include <string>

#include "engine/spades_data.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"
#include "table/team_round_stats_controller_ui.h"

namespace table {

void ScoresPanelControllerUI::SetCurrentRoundIndex(int index) {
    currentRoundIndex = index;
    // Skipped until both buttons are assigned; the index is stored either way.
    if (prevButton.Get() != nullptr && nextButton.Get() != nullptr) UpdateButtons();
}

void ScoresPanelControllerUI::UpdateStats(const engine::SpadesData* value) {
    // The pointer is kept for later paging, so the data must stay alive until another call
    // replaces it.
    data = value;
    const int n = data != nullptr ? data->GetTeamPlayedRoundsCount() : 0;
    if (n > 0) {
        // Set before the index, because SetCurrentRoundIndex works out the buttons from it. With
        // three rounds played, the index becomes 2 and the counter reads "3/3".
        maxRound = n;
        SetCurrentRoundIndex(n - 1);
        UpdateView(n - 1);
    } else {
        Clear();
    }
}

void ScoresPanelControllerUI::UpdateView(int index) {
    if (data == nullptr) return;
    for (auto& [side, ref] : statsUIDictionary) {
        TeamRoundStatsControllerUI* row = ref.Get();
        std::optional<engine::Team::Stats> s = data->GetTeamRoundStats(index, side);
        // A side without stats for this round keeps what its row showed before.
        if (row != nullptr && s) row->Fill(*s);
    }
    UpdateRoundsCounterText();
}

void ScoresPanelControllerUI::UpdateRoundsCounterText() {
    if (platform::Text* label = roundsCounter.Get())
        label->SetText(std::to_string(currentRoundIndex + 1) + "/" + std::to_string(maxRound));
}

void ScoresPanelControllerUI::UpdateButtons() {
    platform::Button* prev = prevButton.Get();
    platform::Button* next = nextButton.Get();
    const bool showPrev = currentRoundIndex > 0;
    // Hidden on the last round: of three, index 1 gives 2 != 3 and shows it, index 2 gives 3 != 3
    // and hides it. Index 0 has its own test because an empty sheet would otherwise pass, as 1 !=
    // 0.
    const bool showNext =
        currentRoundIndex == 0 ? maxRound >= 2 : currentRoundIndex + 1 != maxRound;
    if (prev != nullptr) prev->gameObject()->SetActive(showPrev);
    if (next != nullptr) next->gameObject()->SetActive(showNext);
}

void ScoresPanelControllerUI::MoveTo(int index) {
    // With no rounds maxRound - 1 is -1, and std::clamp must not get an upper bound below its
    // lower one; the inner max keeps it at 0.
    SetCurrentRoundIndex(std::clamp(index, 0, std::max(0, maxRound - 1)));
    // Reads the stored index, since the argument may lie outside the range.
    UpdateView(currentRoundIndex);
}

void ScoresPanelControllerUI::MoveForward() {
    MoveTo(currentRoundIndex + 1);
}

void ScoresPanelControllerUI::MoveBack() {
    MoveTo(currentRoundIndex - 1);
}

// maxRound goes to zero first, so that setting the index hides both paging buttons. The counter
// text is written directly, because the usual formula would give "1/0".
void ScoresPanelControllerUI::Clear() {
    maxRound = 0;
    SetCurrentRoundIndex(0);
    if (platform::Text* label = roundsCounter.Get()) label->SetText("0/00");
    for (auto& [side, ref] : statsUIDictionary)
        if (TeamRoundStatsControllerUI* row = ref.Get()) row->ClearAll();
}

void ScoresPanelControllerUI::Awake() {
    // This override replaces the base version, so the panel's own set-up runs only if called here.
    FadeInOutPanel::Awake();
    // The listeners are not kept as subscriptions, so they hold a weak reference and do nothing
    // once the sheet is gone.
    platform::WeakRef<ScoresPanelControllerUI> self(this);
    if (platform::Button* b = prevButton.Get())
        b->onClick().AddPersistentListener([self] {
            if (ScoresPanelControllerUI* p = self.Get()) p->MoveBack();
        });
    if (platform::Button* b = nextButton.Get())
        b->onClick().AddPersistentListener([self] {
            if (ScoresPanelControllerUI* p = self.Get()) p->MoveForward();
        });
}

ScoresPanelControllerUI* ScoresPanelControllerUI::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("ScoresPanel", canvasRoot);
    PanelKit::Shade(root);
    platform::GameObject* body = PanelKit::Dialog("Dialog", root, glm::vec2(1440.0f, 640.0f));
    auto* sheet = root->AddComponent<ScoresPanelControllerUI>();
    PanelKit::Label("Title", body, glm::vec2(900.0f, 80.0f), glm::vec2(0.0f, 240.0f), "SCORES", 56,
                    PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    const float width = 1340.0f;
    TeamRoundStatsControllerUI::CreateHeader(body, glm::vec2(0.0f, 140.0f), width);
    sheet->statsUIDictionary.emplace_back(
        engine::Team::SideType::Us,
        TeamRoundStatsControllerUI::Create(body, engine::Team::SideType::Us, glm::vec2(0.0f, 80.0f),
                                           width));
    sheet->statsUIDictionary.emplace_back(
        engine::Team::SideType::Them,
        TeamRoundStatsControllerUI::Create(body, engine::Team::SideType::Them,
                                           glm::vec2(0.0f, 8.0f), width));
    // Paging: previous, "hand x of n", next.
    PanelKit::Label("HandCaption", body, glm::vec2(200.0f, 70.0f), glm::vec2(-120.0f, -110.0f),
                    "Hand", 40, PanelKit::kMuted, platform::TextAnchor::MiddleRight);
    sheet->roundsCounter =
        PanelKit::Label("RoundsCounter", body, glm::vec2(200.0f, 70.0f), glm::vec2(100.0f, -110.0f),
                        "0/00", 44, PanelKit::kText, platform::TextAnchor::MiddleLeft, true);
    sheet->prevButton = PanelKit::MakeButton("PrevButton", body, glm::vec2(110.0f, 90.0f),
                                             glm::vec2(-330.0f, -110.0f), "<", PanelKit::kBlue, 56);
    sheet->nextButton = PanelKit::MakeButton("NextButton", body, glm::vec2(110.0f, 90.0f),
                                             glm::vec2(330.0f, -110.0f), ">", PanelKit::kBlue, 56);
    sheet->closeButton = PanelKit::MakeButton("CloseButton", body, glm::vec2(320.0f, 90.0f),
                                              glm::vec2(0.0f, -240.0f), "Close", PanelKit::kGreen);
    // Comes after the rows, counter and paging buttons are assigned, because Clear passes over
    // those that are not there yet.
    sheet->Clear();
    // Needs the close button made above, which it is given for the back key.
    foundation::BackKeyCloser::Add(root, sheet->closeButton.Get());
    root->SetActive(false);
    return sheet;
}

}  // namespace table
