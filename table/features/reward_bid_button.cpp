/*
 * Runs an offer that lowers the team's bid by one in return for watching an ad. Two events can
 * raise it, the end of a trick and the team plate's bid refresh, and both check the feature
 * switch, a ready ad and the player's cards. The tap starts the ad, and its completion changes the
 * bid only if the offer is still up. The end of the hand, a bid difference other than one, or
 * disabling the component takes it down. The static isActive flag ties these steps together.
 */
#include "table/features/reward_bid_button.h"

#include "engine/player.h"
#include "engine/spades.h"
#include "engine/spades_manager_helper.h"
#include "engine/team_score.h"
#include "foundation/firebase_initializer.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "table/features/ad_offer_kit.h"
#include "table/features/reward_bid_analytics.h"
#include "table/features/reward_bid_button_ui_controller.h"
#include "table/features/reward_bid_logic.h"
#include "table/panel_kit.h"

namespace table {

void RewardBidButton::OnEnable() {
    subscriptions_.clear();
    if (teamScore != nullptr && !teamScore->IsDestroyed())
        subscriptions_.push_back(
            teamScore->OnBidDiffUpdated.Subscribe(this, &RewardBidButton::HandleBidDiff));
    subscriptions_.push_back(
        engine::Spades::TrickEnd.Subscribe(this, &RewardBidButton::CheckPlayerCards));
    subscriptions_.push_back(
        engine::Spades::roundEndedEvent.Subscribe(this, &RewardBidButton::HideRewardContent));
    if (button != nullptr && !button->IsDestroyed())
        subscriptions_.push_back(button->onClick().Subscribe(this, &RewardBidButton::ShowRewardAd));
    // Drops the seat cached before a disable, so the search starts afresh. If none is found now,
    // later calls search again.
    _humanPlayer = nullptr;
    HumanPlayer();
    // On the first enable the feature counts as off until this routine has read the switch.
    StartCoroutine(ReadSwitchWhenReady());
}

void RewardBidButton::OnDisable() {
    subscriptions_.clear();
    // Gone from the table, it can no longer hear the hand end: the next hands must still play
    // their last trick by themselves.
    if (isActive) {
        // The flag is static and would outlive this object if it were left set.
        isActive = false;
        if (uiController != nullptr && !uiController->IsDestroyed()) uiController->HideContent();
    }
}

platform::Routine RewardBidButton::ReadSwitchWhenReady() {
    // The switch is read once per enable, so a value taken before initialization would stick.
    co_await platform::WaitUntil{[] { return foundation::FirebaseInitializer::IsInitialized(); }};
    _isAvailable = foundation::FirebaseInitializer::Get("reward_bid_button_enabled", false);
}

engine::Player* RewardBidButton::HumanPlayer() {
    if (_humanPlayer != nullptr && !_humanPlayer->IsDestroyed()) return _humanPlayer;
    _humanPlayer = nullptr;
    // The controller may register after this wakes; look again until a seat is found.
    if (engine::SpadesManagerHelper* facade = engine::SpadesManagerHelper::Existing()) {
        for (engine::Player* seat : facade->Players()) {
            // Seats may be null, and the first human one is taken.
            if (seat != nullptr && seat->IsHuman()) {
                _humanPlayer = seat;
                break;
            }
        }
    }
    return _humanPlayer;
}

bool RewardBidButton::IsRewardFeatureEnabled() const {
    if (!_isAvailable) return false;
    engine::SpadesManagerHelper* facade = engine::SpadesManagerHelper::Existing();
    // Without a facade there is no tutorial to respect, so the switch alone decides.
    return facade == nullptr || !facade->IsTutorial();
}

void RewardBidButton::CheckPlayerCards() {
    // The isActive test keeps an offer that is already up from being shown again.
    if (!IsRewardFeatureEnabled() || !Ads().IsRewardedReady() || isActive) return;
    engine::Player* human = HumanPlayer();
    if (human == nullptr || !RewardBidLogic::CanPlayerUseReward(human)) return;
    const auto [teamBid, teamTricks] = RewardBidLogic::GetTeamBidData(teamScore);
    if (!RewardBidLogic::IsOneTrickShort(teamBid, teamTricks)) return;
    ShowRewardContent();
}

void RewardBidButton::HandleBidDiff(int diff, int /*playerBid*/, int teamBid) {
    // This returns before the hide below. Once a reward has taken the team bid from 2 to 1,
    // refreshes leave the offer up and the end of the hand removes it.
    if (teamBid <= RewardBidLogic::MIN_TEAM_BID_THRESHOLD || !IsRewardFeatureEnabled()) return;
    if (diff != RewardBidLogic::REWARD_BID_DIFFERENCE) {
        HideRewardContent();
        return;
    }
    // The caption names the bid after the reward, so a team bid of 4 gives 3. CheckPlayerCards
    // shows the offer without setting the caption and relies on the text written here.
    if (uiController != nullptr)
        uiController->UpdateBidText(teamBid - RewardBidLogic::REWARD_BID_DIFFERENCE);
    if (Ads().IsRewardedReady() && RewardBidLogic::CanPlayerUseReward(HumanPlayer()))
        ShowRewardContent();
}

void RewardBidButton::ShowRewardContent() {
    isActive = true;
    if (uiController != nullptr) uiController->ShowContent();
}

void RewardBidButton::HideRewardContent() {
    isActive = false;
    if (uiController != nullptr) uiController->HideContent();
}

void RewardBidButton::ShowRewardAd() {
    if (!isActive) return;
    // The ad can outlast the offer, so the callback holds a weak reference and does nothing once
    // the offer is gone.
    platform::WeakRef<RewardBidButton> self(this);
    Ads().RunRewarded(REWARD_AD_PLACEMENT_ID, [self] {
        if (RewardBidButton* offer = self.Get()) offer->ExecuteReward();
    });
    RewardBidAnalytics::TrackRewardBidEvent();
}

// Lowering the bid does not hide the offer directly. The plate's next refresh does, when the
// difference is no longer one.
void RewardBidButton::ExecuteReward() {
    if (!isActive) return;  // the offer ended (the hand was scored) while the ad played
    if (teamScore != nullptr && !teamScore->IsDestroyed()) teamScore->DecreaseBid();
}

RewardBidButton* RewardBidButton::Create(platform::GameObject* parent, glm::vec2 pos,
                                         engine::TeamScore* plate) {
    // Delays waking until the fields below are set. OnEnable would otherwise find no plate and no
    // button and skip both subscriptions.
    platform::Engine::BuildScope scope;
    const glm::vec2 size(280.0f, 120.0f);
    platform::GameObject* root = PanelKit::Rect("RewardBidButton", parent, size, pos);
    platform::GameObject* contentGo =
        PanelKit::Rect("Content", root, size, glm::vec2(0.0f, -15.0f));
    auto* group = contentGo->AddComponent<platform::CanvasGroup>();
    // The content starts transparent, not inactive. A tap while the offer is down is ignored by
    // ShowRewardAd.
    group->SetAlpha(0.0f);
    platform::Button* tap =
        PanelKit::MakeButton("Button", contentGo, size, glm::vec2(0.0f), "", PanelKit::kGreen, 34);
    platform::Text* label = PanelKit::Caption(tap);
    platform::GameObject* badge = AddAdBadge(tap->gameObject(), size);

    auto* view = root->AddComponent<RewardBidButtonUIController>();
    view->content = group;
    view->text = label;
    view->adIcon = badge;
    auto* offer = root->AddComponent<RewardBidButton>();
    offer->teamScore = plate;
    offer->uiController = view;
    offer->button = tap;
    return offer;
}

}  // namespace table
