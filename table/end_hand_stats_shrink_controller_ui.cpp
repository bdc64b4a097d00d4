/*
 * Builds the short score view, fills it from the last scored round and animates its rows in.
 * Create adds the rows in the order that AppearAnim later plays them. The running animation is
 * kept in appear_, so a new start can drop it and switching the view off can finish it. Filling
 * and animating are independent: UpdateStats changes texts, AppearAnim only scale and gleam.
 */
#include "table/end_hand_stats_shrink_controller_ui.h"

#include "engine/spades_data.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tween_manager.h"
#include "platform/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "table/panel_kit.h"
#include "table/shine_effect.h"
#include "table/table_hooks.h"
#include "table/team_round_stats_short_controller_ui.h"

namespace table {

// Listeners add up, so subscribing twice runs both actions on one press. With no button the action
// is dropped.
void EndHandStatsShrinkControllerUI::SubscribeOnExpandButton(std::function<void()> action) {
    if (platform::Button* button = expandButton.Get())
        button->onClick().AddListener(std::move(action));
}

// A restart kills the old run without completing it, so its gleams do not fire. With two rows the
// first grows from 0.6 s to 1.3 s and the second from 1.4 s to 2.1 s.
void EndHandStatsShrinkControllerUI::AppearAnim() {
    if (appear_) appear_->Kill(false);
    appear_.reset();
    for (auto& [side, ref] : statsUIDictionary) {
        if (TeamRoundStatsShortControllerUI* row = ref.Get())
            platform::TweenManager::Instance().Kill(row->transform(), false);
    }
    platform::SequencePtr s = platform::MakeSequence();
    s->AppendInterval(kFirstRowDelay);
    for (auto& [side, ref] : statsUIDictionary) {
        TeamRoundStatsShortControllerUI* row = ref.Get();
        // A missing row takes up no time: its growth and its gap are both skipped, and the next
        // row moves up.
        if (row == nullptr) continue;
        // The scale is zeroed now rather than when the tween begins; otherwise the row would be
        // visible at full size during the wait before it.
        row->transform()->SetLocalScale(glm::vec3(0.0f));
        // The callback runs later, when the row may be gone, so it holds a weak reference and
        // looks the row up again.
        platform::WeakRef<TeamRoundStatsShortControllerUI> rowRef(row);
        s->Append(platform::DOScale(row->transform(), 1.0f, kRowSeconds)
                      ->SetEase(platform::Ease::OutBack)
                      ->OnComplete([rowRef] {
                          if (TeamRoundStatsShortControllerUI* r = rowRef.Get())
                              if (ShineEffect* shine = r->Shine()) shine->Play();
                      }));
        s->AppendInterval(kRowGap);
    }
    s->SetLink(gameObject());
    appear_ = s;
}

void EndHandStatsShrinkControllerUI::UpdateStats(const engine::SpadesData* data) {
    if (data != nullptr) {
        for (auto& [side, ref] : statsUIDictionary) {
            TeamRoundStatsShortControllerUI* row = ref.Get();
            std::optional<engine::Team::Stats> s = data->GetTeamLastRoundStats(side);
            // A side without a scored round keeps what its row showed before.
            if (row == nullptr || !s) continue;
            row->SetBids(s->Bids);
            row->SetTricks(s->Tricks);
            row->SetBags(s->Bags);
            // One column covers both amounts: a nil score of -100 and a bag penalty of -50 show as
            // -150.
            row->SetBonusPenalties(s->NilScore + s->BagPenalty);
            row->SetHandScore(s->HandScore);
            row->SetTotalScore(s->TotalScore, false);
        }
    }
    SetTargetScore(Hooks().MatchScore());
}

void EndHandStatsShrinkControllerUI::ClearStats() {
    for (auto& [side, ref] : statsUIDictionary)
        if (TeamRoundStatsShortControllerUI* row = ref.Get()) row->ClearAll();
}

void EndHandStatsShrinkControllerUI::OnDisable() {
    // Leaving the view mid-appearance shows the rows as they end up.
    if (appear_) appear_->Kill(true);
    appear_.reset();
    // Setting the scale directly as well leaves the rows at full size even when no sequence was
    // there to finish.
    for (auto& [side, ref] : statsUIDictionary)
        if (TeamRoundStatsShortControllerUI* row = ref.Get())
            row->transform()->SetLocalScale(glm::vec3(1.0f));
}

EndHandStatsShrinkControllerUI* EndHandStatsShrinkControllerUI::Create(platform::GameObject* parent,
                                                                       bool withContinue,
                                                                       bool withTarget) {
    platform::GameObject* root = PanelKit::Stretch("ShortView", parent);
    auto* view = root->AddComponent<EndHandStatsShrinkControllerUI>();
    const float width = 1100.0f;
    TeamRoundStatsShortControllerUI::CreateHeader(root, glm::vec2(0.0f, 150.0f), width);
    view->statsUIDictionary.emplace_back(
        engine::Team::SideType::Us,
        TeamRoundStatsShortControllerUI::Create(root, engine::Team::SideType::Us,
                                                glm::vec2(0.0f, 75.0f), width));
    view->statsUIDictionary.emplace_back(
        engine::Team::SideType::Them,
        TeamRoundStatsShortControllerUI::Create(root, engine::Team::SideType::Them,
                                                glm::vec2(0.0f, -20.0f), width));
    if (withTarget)
        view->targetScore = PanelKit::Label("TargetScore", root, glm::vec2(width, 50.0f),
                                            glm::vec2(0.0f, -110.0f), "", 34, PanelKit::kTitle);
    // The target line sits at -110, so the buttons go below it at -220. Without it they move up to
    // -130.
    const float buttonsY = withTarget ? -220.0f : -130.0f;
    if (withContinue) {
        // Two buttons 320 wide, centred at -200 and 200, leave a gap of 80 between them.
        view->expandButton =
            PanelKit::MakeButton("ExpandButton", root, glm::vec2(320.0f, 90.0f),
                                 glm::vec2(-200.0f, buttonsY), "Details", PanelKit::kBlue);
        view->continueButton =
            PanelKit::MakeButton("ContinueButton", root, glm::vec2(320.0f, 90.0f),
                                 glm::vec2(200.0f, buttonsY), "Continue", PanelKit::kGreen);
    } else {
        // The expand button exists in both layouts; on its own it is smaller and centred, and
        // continueButton stays empty.
        view->expandButton =
            PanelKit::MakeButton("ExpandButton", root, glm::vec2(280.0f, 72.0f),
                                 glm::vec2(0.0f, buttonsY), "Details", PanelKit::kBlue, 34);
    }
    return view;
}

}  // namespace table
