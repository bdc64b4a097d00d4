/*
 * Builds the dialog that offers blind nil or seeing the cards, and turns its two buttons into one
 * typed event. A press runs through the button's listener and the matching click handler to
 * selectTypEvent, which calls whoever subscribed with the chosen engine::BidType. The panel
 * doesn't hide itself after an answer. The row of players' bids is a separate view that is
 * refreshed through UpdateView.
 */
#include "table/bid_type_selection_panel_controller_ui.h"

#include <utility>

#include "engine/logic_container.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "table/answer_once.h"
#include "table/panel_kit.h"
#include "table/players_bids_row.h"
#include "table/players_bids_view.h"

namespace table {

void BidTypeSelectionPanelControllerUI::UpdateView(const engine::LogicContainer& container) {
    if (PlayersBidsView* view = playersBidsView.Get()) view->UpdateInfo(container);
}

void BidTypeSelectionPanelControllerUI::SubscribeOnTypeSelection(
    std::function<void(engine::BidType)> answer) {
    // Each call adds a further listener with a guard of its own, so an earlier subscriber stays
    // until UnsubscribeFromTypeSelection clears the event.
    selectTypEvent.AddListener(AnswerOnce<engine::BidType>(std::move(answer)));
}

void BidTypeSelectionPanelControllerUI::UnsubscribeFromTypeSelection() {
    // Clears the subscribers of selectTypEvent only. The click wiring made in Awake sits on the
    // buttons' own events, so a later subscription works without wiring them again.
    selectTypEvent.RemoveAllListeners();
}

void BidTypeSelectionPanelControllerUI::OnSeeCardsButtonClicked() {
    selectTypEvent.Invoke(engine::BidType::SeeCards);
}

void BidTypeSelectionPanelControllerUI::OnBlindNilButtonClicked() {
    selectTypEvent.Invoke(engine::BidType::BlindNil);
}

void BidTypeSelectionPanelControllerUI::Awake() {
    FadeInOutPanel::Awake();
    // The listeners hold a weak reference, so a click that arrives after the panel has gone does
    // nothing.
    platform::WeakRef<BidTypeSelectionPanelControllerUI> self(this);
    if (platform::Button* b = seeCardsButton.Get())
        b->onClick().AddPersistentListener([self] {
            if (BidTypeSelectionPanelControllerUI* p = self.Get()) p->OnSeeCardsButtonClicked();
        });
    if (platform::Button* b = blindNilButton.Get())
        b->onClick().AddPersistentListener([self] {
            if (BidTypeSelectionPanelControllerUI* p = self.Get()) p->OnBlindNilButtonClicked();
        });
}

BidTypeSelectionPanelControllerUI* BidTypeSelectionPanelControllerUI::Create(
    platform::GameObject* canvasRoot) {
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("BidTypeSelectionPanel", canvasRoot);
    PanelKit::Shade(root, platform::Color32(0, 0, 0, 110));
    platform::GameObject* body =
        PanelKit::Dialog("Dialog", root, glm::vec2(1240.0f, 560.0f), glm::vec2(0.0f, 60.0f));
    // The component is added before its buttons exist. Awake skips a button whose reference is
    // empty, so both must be assigned before it runs.
    auto* panel = root->AddComponent<BidTypeSelectionPanelControllerUI>();
    PanelKit::Label("Title", body, glm::vec2(900.0f, 80.0f), glm::vec2(0.0f, 215.0f), "BLIND NIL?",
                    56, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);
    PanelKit::Label("Question", body, glm::vec2(920.0f, 130.0f), glm::vec2(0.0f, 20.0f),
                    "Bid nil before you look at your cards?\nMade: +200. Set: -200.", 36,
                    PanelKit::kText);
    panel->playersBidsView = CreatePlayersBidsRow(body, glm::vec2(0.0f, 135.0f));
    panel->blindNilButton =
        PanelKit::MakeButton("BlindNilButton", body, glm::vec2(360.0f, 100.0f),
                             glm::vec2(-210.0f, -165.0f), "Blind Nil", PanelKit::kRed, 44);
    // With centres at -210 and 210 and a width of 360, the two buttons stand 420 - 360 = 60 units
    // apart.
    panel->seeCardsButton =
        PanelKit::MakeButton("SeeCardsButton", body, glm::vec2(360.0f, 100.0f),
                             glm::vec2(210.0f, -165.0f), "See Cards", PanelKit::kGreen, 44);
    root->SetActive(false);
    return panel;
}

}  // namespace table
