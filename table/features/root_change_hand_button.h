#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "foundation/ads_port.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/root_hand_offers.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace table {

// The change-hand offer on the bid panel: one rewarded ad shuffles all 52 cards and deals
// them again. No counter and no cooldown: the player may change again and again, one ad each.
class RootChangeHandButton : public platform::Component,
                             public IRootChangeHandButton,
                             public foundation::AdsPortUser {
public:
    static constexpr int kRewardedSourceId = 4;
    // The button rises back into place from this far below after a change.
    static constexpr float kRiseDistance = 50.0f;
    static constexpr float kRiseSeconds = 0.2f;

    // Scene data: the button the player taps (it carries the ad badge), on a child object.
    platform::Button* adsChangeButton = nullptr;

    void TryInit() override;
    void Deinit() override;
    void Hide() override;
    platform::Event<>& OnChangeHand() override { return onChangeHand_; }

    // Hands played, from the statistics record.
    static int RoundsPlayed();

    void Click();
    // The ad's reward.
    void ChangeHand();
    static void TrackChangeHands();

    bool IsShown() const;

    // The offer (hidden) under `parent` at `pos`.
    static RootChangeHandButton* Create(platform::GameObject* parent, glm::vec2 pos,
                                        glm::vec2 size = glm::vec2(300.0f, 90.0f));

    void OnDestroy() override;

private:
    void RemoveClicks();
    void OnRedealt();

    platform::Event<> onChangeHand_;
    std::vector<platform::WeakRef<platform::Button>> _changeButtons;
    bool buttonsBuilt_ = false;
    glm::vec3 restPosition_{0.0f};
    bool restTaken_ = false;
    std::vector<platform::Subscription> clicks_;
};

}  // namespace table
