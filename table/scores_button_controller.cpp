/*
 * Builds the corner score display and keeps it in step with the game data. UpdateStats first gates
 * the labels on the tutorial, then copies the round number and each side's last totals into labels
 * held by weak reference, passing over those that are gone. Create registers the team lines and
 * captions with the controller, and the methods that fill, clear or hide them loop over those same
 * lists.
 */
#include "table/scores_button_controller.h"

#include <string>

#include "engine/spades_data.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/hidden_under_dialogs.h"
#include "platform/ui/text.h"
#include "platform/weak_ref.h"
#include "table/drop_down_scores_panel.h"
#include "table/panel_kit.h"
#include "table/table_hooks.h"
#include "table/team_stats_panel_handler.h"

namespace table {

namespace {

// Takes the result of a weak reference as it comes: null is skipped, otherwise the component's
// whole object is switched.
void SetObjectActive(platform::Component* c, bool active) {
    if (c != nullptr) c->gameObject()->SetActive(active);
}

}  // namespace

// Visibility is refreshed before the null check, so it follows the tutorial even when there is no
// data and the display is cleared.
void ScoresButtonController::UpdateStats(const engine::SpadesData* data) {
    UpdateViewState();
    if (data == nullptr) {
        Clear();
        return;
    }
    // Printed without adding one, unlike the score sheet's counter, whose index starts at zero.
    if (platform::Text* label = round.Get())
        label->SetText(std::to_string(data->CurrendRoundIndex));
    for (auto& [side, ref] : statsUIDictionary) {
        TeamBaseStatsPanelHandler* h = ref.Get();
        std::optional<engine::Team::Stats> s = data->GetTeamLastRoundStats(side);
        // A side with no last-round stats keeps the numbers it already shows; they are not set to
        // zero.
        if (h == nullptr || !s) continue;
        h->SetTotalBags(s->TotalBags);
        h->SetTotalScore(s->TotalScore, false);
    }
}

// Neither UpdateStats nor Clear touches this label, so a value set here stays until the next call.
void ScoresButtonController::SetMatchScore(int value) {
    if (platform::Text* label = matchScore.Get()) label->SetText(std::to_string(value));
}

// Puts the round back to "1", the text Create gives it, and leaves the match score as it is.
void ScoresButtonController::Clear() {
    for (auto& [side, ref] : statsUIDictionary)
        if (TeamBaseStatsPanelHandler* h = ref.Get()) h->ClearAll();
    if (platform::Text* label = round.Get()) label->SetText("1");
}

// Reaches only what Create registered. The plate, the "Scores" toggle and the team names are in
// none of these lists, so they are not switched here.
void ScoresButtonController::SetLabelsActive(bool active) {
    for (auto& [side, ref] : statsUIDictionary) {
        if (TeamBaseStatsPanelHandler* h = ref.Get()) {
            SetObjectActive(h->TotalBags(), active);
            SetObjectActive(h->TotalScore(), active);
        }
    }
    SetObjectActive(newGameButton.Get(), active);
    for (const platform::WeakRef<platform::Text>& caption : captions)
        SetObjectActive(caption.Get(), active);
    SetObjectActive(matchScore.Get(), active);
    SetObjectActive(round.Get(), active);
}

// The hook is asked on each call and nothing here listens for the tutorial's end, so the labels
// appear at the first call after it.
void ScoresButtonController::UpdateViewState() {
    SetLabelsActive(Hooks().IsTutorialDealFinished());
}

// Hides the teams' numbers but leaves the round and match score alone. The new-game button stays
// in view and merely stops responding.
void ScoresButtonController::HideStats() {
    if (platform::Button* b = newGameButton.Get()) b->SetInteractable(false);
    for (auto& [side, ref] : statsUIDictionary) {
        if (TeamBaseStatsPanelHandler* h = ref.Get()) {
            SetObjectActive(h->TotalBags(), false);
            SetObjectActive(h->TotalScore(), false);
        }
    }
}

ScoresButtonController* ScoresButtonController::Create(platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    const glm::vec2 size(460.0f, 118.0f);
    platform::GameObject* root = PanelKit::Rect("ScoresButton", canvasRoot, size);
    platform::RectTransform* rt = root->rectTransform();
    // Anchors and pivot all sit at the top-left corner, so the offset below means 24 units in from
    // the left and 24 down at any canvas size.
    rt->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    rt->SetPivot(glm::vec2(0.0f, 1.0f));
    rt->SetAnchoredPosition(glm::vec2(24.0f, -24.0f));
    PanelKit::AddPlate(root, size, 18, platform::Color32(18, 38, 66, 235), PanelKit::kFrame, 4,
                       true, true);
    // 452 by 110, which leaves 4 units on each side of the plate.
    platform::GameObject* body = PanelKit::Rect("Body", root, size - glm::vec2(8.0f));
    auto* controller = root->AddComponent<ScoresButtonController>();
    controller->button = root->AddComponent<platform::Button>();
    root->AddComponent<platform::HiddenUnderDialogs>();

    // Top line: hand number and match score.
    controller->captions.emplace_back(
        PanelKit::Label("RoundCaption", body, glm::vec2(110.0f, 44.0f), glm::vec2(-160.0f, 26.0f),
                        "Hand", 28, PanelKit::kMuted, platform::TextAnchor::MiddleRight));
    controller->round =
        PanelKit::Label("Round", body, glm::vec2(70.0f, 44.0f), glm::vec2(-56.0f, 26.0f), "1", 32,
                        PanelKit::kText, platform::TextAnchor::MiddleLeft, true);
    controller->captions.emplace_back(
        PanelKit::Label("MatchCaption", body, glm::vec2(120.0f, 44.0f), glm::vec2(40.0f, 26.0f),
                        "Goal", 28, PanelKit::kMuted, platform::TextAnchor::MiddleRight));
    controller->matchScore =
        PanelKit::Label("MatchScore", body, glm::vec2(90.0f, 44.0f), glm::vec2(162.0f, 26.0f),
                        "500", 32, PanelKit::kTitle, platform::TextAnchor::MiddleLeft, true);

    // The teams' totals drop down from under the top line; the player's choice to keep them
    // open or closed is remembered. Short enough to end above West's cards in a wide window.
    platform::Button* toggle =
        PanelKit::MakeButton("DropDownToggle", root, glm::vec2(200.0f, 40.0f),
                             glm::vec2(0.0f, -30.0f), "Scores", PanelKit::kGrey, 24);
    DropDownScoresPanel* dropDown = DropDownScoresPanel::Create(root, glm::vec2(460.0f, 172.0f));
    platform::WeakRef<DropDownScoresPanel> weakDropDown(dropDown);
    // The listener holds a weak reference, so a click after the drop-down is destroyed does
    // nothing.
    toggle->onClick().AddPersistentListener([weakDropDown] {
        if (DropDownScoresPanel* panel = weakDropDown.Get()) panel->Toggle();
    });
    // The team lines and the new-game button become children of the drop-down, so they are shown
    // and hidden along with it.
    platform::GameObject* lines = dropDown->gameObject();

    // One line per team: caption, total, bags.
    const engine::Team::SideType sides[] = {engine::Team::SideType::Us,
                                            engine::Team::SideType::Them};
    // The panel is 172 high, from 86 to -86 about its centre. The lines are centred at 54 and 4,
    // covering 77 to 31 and 27 to -19; the button at -51 covers -27 to -75. A taller line or
    // another team needs all of these moved.
    float y = 54.0f;
    for (engine::Team::SideType side : sides) {
        const bool us = side == engine::Team::SideType::Us;
        platform::GameObject* line = PanelKit::Rect(us ? "UsStats" : "ThemStats", lines,
                                                    glm::vec2(430.0f, 46.0f), glm::vec2(0.0f, y));
        PanelKit::AddImage(line, us ? PanelKit::kRow : PanelKit::kRowAlt);
        PanelKit::Box("Band", line, glm::vec2(110.0f, 46.0f), glm::vec2(-160.0f, 0.0f),
                      us ? PanelKit::kUs : PanelKit::kThem);
        PanelKit::Label("Team", line, glm::vec2(110.0f, 46.0f), glm::vec2(-160.0f, 0.0f),
                        us ? "US" : "THEM", 26, PanelKit::kText, platform::TextAnchor::MiddleCenter,
                        true);
        auto* h = line->AddComponent<TeamStatsPanelHandler>();
        h->totalScore =
            PanelKit::Label("TotalScore", line, glm::vec2(140.0f, 46.0f), glm::vec2(-20.0f, 0.0f),
                            "0", 32, PanelKit::kText, platform::TextAnchor::MiddleCenter, true);
        controller->captions.emplace_back(
            PanelKit::Label("BagsCaption", line, glm::vec2(70.0f, 46.0f), glm::vec2(95.0f, 0.0f),
                            "Bags", 22, PanelKit::kMuted, platform::TextAnchor::MiddleRight));
        h->totalBags =
            PanelKit::Label("TotalBags", line, glm::vec2(80.0f, 46.0f), glm::vec2(172.0f, 0.0f),
                            "0/10", 26, PanelKit::kText, platform::TextAnchor::MiddleCenter);
        // This entry is what lets the updating, clearing and hiding methods reach the line;
        // without it the labels would keep their starting text.
        controller->statsUIDictionary.emplace_back(side, h);
        y -= 50.0f;
    }

    // The new-game button sits under the totals.
    controller->newGameButton =
        PanelKit::MakeButton("NewGameButton", lines, glm::vec2(200.0f, 48.0f),
                             glm::vec2(0.0f, -51.0f), "New Game", PanelKit::kGrey, 26);
    return controller;
}

}  // namespace table
