#pragma once

#include <functional>

#include "engine/bid_type.h"
#include "foundation/fade_in_out_panel.h"
#include "platform/event.h"
#include "platform/live_list.h"
#include "platform/weak_ref.h"

namespace engine {
class LogicContainer;
}  // namespace engine

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace table {

class PlayersBidsView;

// Asks, before the cards are seen, whether the player bids blind nil or looks at the cards.
// Each subscription answers once, however often the buttons are pressed.
class BidTypeSelectionPanelControllerUI
    : public foundation::FadeInOutPanel,
      public platform::LiveList<BidTypeSelectionPanelControllerUI> {
public:
    platform::SceneEvent<engine::BidType> selectTypEvent;
    platform::WeakRef<PlayersBidsView> playersBidsView;  // may be absent
    platform::WeakRef<platform::Button> seeCardsButton;
    platform::WeakRef<platform::Button> blindNilButton;

    void UpdateView(const engine::LogicContainer& container);
    void SubscribeOnTypeSelection(std::function<void(engine::BidType)> answer);
    void UnsubscribeFromTypeSelection();
    void OnSeeCardsButtonClicked();
    void OnBlindNilButtonClicked();

    // The dialog under `canvasRoot`, inactive.
    static BidTypeSelectionPanelControllerUI* Create(platform::GameObject* canvasRoot);

    void Awake() override;
};

}  // namespace table
