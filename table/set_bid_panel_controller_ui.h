#pragma once

#include <functional>
#include <vector>

#include "foundation/fade_in_out_panel.h"
#include "platform/event.h"
#include "platform/live_list.h"
#include "platform/weak_ref.h"
#include "table/answer_once.h"
#include "table/table_hooks.h"

namespace engine {
class LogicContainer;
class TeamScore;
}  // namespace engine

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace table {

class BidButton;
class IRootChangeHandButton;
class IRootPowerHandButton;
class PlayersBidsView;

// The bid dialog: one button per bid size (0 is nil), the bid hint, Play to confirm the
// selected size, the running team total, and the power-hand and change-hand offers.
// With a Play button a bid button only selects and Play answers; without one a bid button
// answers at once. Either way the answer is given once per subscription.
class SetBidPanelControllerUI : public foundation::FadeInOutPanel,
                                public TableHooksUser,
                                public platform::LiveList<SetBidPanelControllerUI> {
public:
    // Observed; the offers live in the same scene as the panel. May be null.
    IRootChangeHandButton* rootChangeHandButton = nullptr;
    IRootPowerHandButton* rootPowerHandButton = nullptr;
    std::vector<platform::WeakRef<BidButton>> bidButtons;
    platform::WeakRef<platform::GameObject> workingAreaDarkFade;
    platform::WeakRef<PlayersBidsView> playersBidsView;  // may be absent
    platform::WeakRef<platform::Button> hintButton;
    platform::WeakRef<engine::TeamScore> usTeamScore;
    platform::WeakRef<platform::Button> playButton;  // may be absent
    platform::WeakRef<platform::Text> teamText;      // may be absent
    int CachedBid = 0;
    // The answer of the last SubscribeOnBid; a second press while the dialog hides must not
    // bid again.
    AnswerOnce<int> cachedCallback;

    void UpdateView(const engine::LogicContainer& container);
    void SubscribeOnBid(std::function<void(int)> answer);
    void UnsubscribeFromBid();
    void OnPlayButtonClick();
    void EnableBidButton(int bid);
    void EnableHintButton(bool enable);
    void ShowHint();
    void UpdateTeamBidText();
    void RootChangeHandButton_OnChangeHand();

    // The answer has been given for the current subscription.
    bool HasAnswered() const { return cachedCallback.HasRun(); }

    // The dialog under `canvasRoot`, inactive, with bid buttons 0 (nil) to 13 and Play.
    static SetBidPanelControllerUI* Create(platform::GameObject* canvasRoot);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(int bid);
    void OfferPowerHand();

    platform::Subscription changeHand_;
    platform::Subscription hintClick_;
};

// The caption of a bid button: "NIL" for 0, else the number.
std::string BidCaption(int bid);

}  // namespace table
