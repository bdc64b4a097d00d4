#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "foundation/ads_port.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"

namespace engine {
class Player;
class TeamScore;
}  // namespace engine

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace table {

class RewardBidButtonUIController;

// The reward-bid offer: near the end of a hand, when the player's team is exactly one trick
// short of a team bid of 2 or more and the player holds at most two cards, a rewarded ad
// lowers the team's bid by one. While the offer is up the last trick is played by hand.
// Switched on by remote configuration, off in the tutorial.
class RewardBidButton : public platform::Component, public foundation::AdsPortUser {
public:
    static constexpr int REWARD_AD_PLACEMENT_ID = 8;

    // The offer is up; read by the hand routine. Shared by every instance.
    static inline bool isActive = false;
    static bool IsRewardBidActive() { return isActive; }

    // Scene data.
    engine::TeamScore* teamScore = nullptr;  // the player's team plate
    RewardBidButtonUIController* uiController = nullptr;
    platform::Button* button = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    bool IsRewardFeatureEnabled() const;
    // Spades.TrickEnd.
    void CheckPlayerCards();
    // The plate's play-phase refresh: (bid minus tricks, the player's bid, the team's bid).
    void HandleBidDiff(int diff, int playerBid, int teamBid);
    void ShowRewardContent();
    void HideRewardContent();
    // The button's tap.
    void ShowRewardAd();
    // The ad's reward.
    void ExecuteReward();

    bool IsAvailableSwitch() const { return _isAvailable; }

    // The offer (hidden) under `parent` at `pos`, wired to `plate`.
    static RewardBidButton* Create(platform::GameObject* parent, glm::vec2 pos,
                                   engine::TeamScore* plate);

private:
    engine::Player* HumanPlayer();
    platform::Routine ReadSwitchWhenReady();

    bool _isAvailable = false;
    engine::Player* _humanPlayer = nullptr;
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace table
