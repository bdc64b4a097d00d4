#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "foundation/ads_port.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/root_hand_offers.h"
#include "table/table_hooks.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace table {

// The power-hand offer on the bid panel: one rewarded ad re-deals all four hands so that the
// player holds the four aces, five more spades and four other cards. Whether it is offered
// follows a fixed order: a high-reward ad, the team close to winning, the cooldown, and the
// use counter with a rewarded ad ready. It reads the running game through the table's hooks.
class RootPowerHandButton : public platform::Component,
                            public IRootPowerHandButton,
                            public foundation::AdsPortUser,
                            public TableHooksUser {
public:
    static constexpr int kRewardedSourceId = 7;

    // Scene data: the button the player taps (it carries the ad badge). It sits on a child
    // object, so hiding it leaves this component running.
    platform::Button* adsChangeButton = nullptr;

    bool TryInit(std::function<void()> onIsOver) override;
    void Deinit() override;

    // The availability test, with its effects: a passed cooldown resets the use counter and
    // the very first cooldown test ever stores the first-test flag.
    bool CanShow();
    bool IsHighRewardReady() const;
    // Team US's latest total is at least the match score minus 100.
    bool IsCloseToWin() const;
    static bool IsCooldownPassed() { return HasPowerHandCooldownPassed(); }
    static bool HasPowerHandCooldownPassed();
    static bool IsOutUsesLimit();
    // Hands played (statistics record) reach the start round; read by the debug view.
    static bool IsAvailable();
    static bool IsLeverLowerThanMinimum() { return !IsAvailable(); }

    void Click();
    // The ad's reward.
    void PowerHand(bool byHighReward);
    static void TrackPowerHands();

    // The button is up.
    bool IsShown() const;
    // A re-deal started by this offer is still running.
    bool IsRedealing() const;

    // The offer (hidden) under `parent` at `pos`, `size` units.
    static RootPowerHandButton* Create(platform::GameObject* parent, glm::vec2 pos,
                                       glm::vec2 size = glm::vec2(300.0f, 90.0f));

    void OnDestroy() override;

private:
    // Team US's latest total and the threshold it is measured against, when there is a scored
    // hand.
    std::optional<std::pair<int, int>> UsTotalAndThreshold() const;
    void SetButtonShown(bool shown);
    void RemoveClicks();

    std::function<void()> onIsOver;
    std::vector<platform::WeakRef<platform::Button>> _changeButtons;
    bool buttonsBuilt_ = false;
    std::vector<platform::Subscription> clicks_;
};

}  // namespace table
