/*
 * Builds the bid dialog and turns the player's presses into one bid for whoever subscribed.
 * Enabling the panel makes the hand offers, connects the hint and preselects a bid, while
 * SubscribeOnBid connects the bid buttons to the answer. With a Play button a press goes through
 * EnableBidButton into CachedBid, and Play sends that value on; without one the press goes
 * straight to Answer. Callbacks hold the panel by weak reference, so one that fires after the
 * panel is gone does nothing.
 */
#include "table/set_bid_panel_controller_ui.h"

#include <string>
#include <utility>

#include "engine/logic_container.h"
#include "engine/team_score.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/bid_button.h"
#include "table/panel_kit.h"
#include "table/players_bids_row.h"
#include "table/players_bids_view.h"
#include "table/root_hand_offers.h"
#include "table/table_hooks.h"

namespace table {

std::string BidCaption(int bid) {
    return bid == 0 ? "NIL" : std::to_string(bid);
}

void SetBidPanelControllerUI::UpdateView(const engine::LogicContainer& container) {
    if (PlayersBidsView* view = playersBidsView.Get()) view->UpdateInfo(container);
}

// Wraps the answer so that it is given once, then adds a listener to each live bid button.
// Listeners add up over repeated calls; UnsubscribeFromBid is what takes them away again.
void SetBidPanelControllerUI::SubscribeOnBid(std::function<void(int)> answer) {
    cachedCallback = AnswerOnce<int>(std::move(answer));
    // Decided once per subscription and copied into the listeners, so a Play button that comes or
    // goes later has no effect on them until the next subscription.
    const bool twoSteps = playButton.Get() != nullptr;
    platform::WeakRef<SetBidPanelControllerUI> self(this);
    for (auto& ref : bidButtons) {
        BidButton* button = ref.Get();
        if (button == nullptr) continue;
        const int size = button->BidSize();
        button->onClick().AddListener([self, size, twoSteps] {
            SetBidPanelControllerUI* panel = self.Get();
            if (panel == nullptr) return;
            if (twoSteps)
                panel->EnableBidButton(size);
            else
                panel->Answer(size);
        });
    }
}

// Strips the bid buttons and nothing else. Play keeps the listener it got in Awake, and
// cachedCallback stays, so HasAnswered still reports on the last subscription.
void SetBidPanelControllerUI::UnsubscribeFromBid() {
    for (auto& ref : bidButtons)
        if (BidButton* button = ref.Get()) button->onClick().RemoveAllListeners();
}

// Sends the size selected last. OnEnable preselects 1 when there is a Play button, so pressing
// Play straight away bids 1.
void SetBidPanelControllerUI::OnPlayButtonClick() {
    Answer(CachedBid);
}

// Both ways of answering meet here, so the once-only rule of cachedCallback covers Play and the
// direct bid buttons alike.
void SetBidPanelControllerUI::Answer(int bid) {
    cachedCallback(bid);
}

// Selects a size without answering. The button is looked up by its BidSize and not by its position
// in the list, so the list may be in a different order or hold dead references.
void SetBidPanelControllerUI::EnableBidButton(int bid) {
    BidButton* match = nullptr;
    for (auto& ref : bidButtons) {
        BidButton* button = ref.Get();
        if (button != nullptr && button->BidSize() == bid) {
            match = button;
            break;
        }
    }
    // The markers are first switched off on each button and then one is switched on, which leaves
    // a single marker lit whatever was selected before.
    if (match != nullptr) {
        for (auto& ref : bidButtons)
            if (BidButton* button = ref.Get())
                if (platform::GameObject* marker = button->SelectedPanel())
                    marker->SetActive(false);
        if (platform::GameObject* marker = match->SelectedPanel()) marker->SetActive(true);
    }
    // Has to be stored before UpdateTeamBidText runs, because the team total is computed from it.
    CachedBid = bid;
    if (engine::TeamScore* plate = usTeamScore.Get()) plate->Set(bid, true);
    UpdateTeamBidText();
}

void SetBidPanelControllerUI::EnableHintButton(bool enable) {
    if (platform::Button* button = hintButton.Get()) button->gameObject()->SetActive(enable);
}

// The reply may come after the panel has been destroyed, hence the weak reference. A hint is
// handled like a selection: it moves the marker and the total but does not bid for the player.
void SetBidPanelControllerUI::ShowHint() {
    platform::WeakRef<SetBidPanelControllerUI> self(this);
    Hooks().RequestBidHint([self](std::optional<int> bid) {
        if (SetBidPanelControllerUI* panel = self.Get()) panel->EnableBidButton(bid.value_or(0));
    });
}

void SetBidPanelControllerUI::UpdateTeamBidText() {
    platform::Text* label = teamText.Get();
    if (label == nullptr) return;
    // Until North has bid there is no sum to show and the label keeps its text. With North at 3
    // and a selected 4 it reads "Team total: 7".
    std::optional<int> north = Hooks().NorthBid();
    if (!north) return;
    label->SetText("Team total: " + std::to_string(*north + CachedBid));
}

// The two offers take turns: the power hand is tried first, and the change-hand button is offered
// at once when the power hand is not shown, or through onIsOver when that offer ends. The callback
// reads the pointer again from the panel, since both may have changed by then.
void SetBidPanelControllerUI::OfferPowerHand() {
    IRootChangeHandButton* change = rootChangeHandButton;
    platform::WeakRef<SetBidPanelControllerUI> self(this);
    auto onIsOver = [self] {
        SetBidPanelControllerUI* panel = self.Get();
        if (panel != nullptr && panel->rootChangeHandButton != nullptr)
            panel->rootChangeHandButton->TryInit();
    };
    const bool shown = rootPowerHandButton != nullptr && rootPowerHandButton->TryInit(onIsOver);
    if (!shown && change != nullptr) change->TryInit();
}

// Runs the offers again after a hand change. Unlike in OfferPowerHand the change-hand button may
// already be on screen here, so it is hidden explicitly while the power hand is shown.
void SetBidPanelControllerUI::RootChangeHandButton_OnChangeHand() {
    IRootChangeHandButton* change = rootChangeHandButton;
    platform::WeakRef<SetBidPanelControllerUI> self(this);
    auto onIsOver = [self] {
        SetBidPanelControllerUI* panel = self.Get();
        if (panel != nullptr && panel->rootChangeHandButton != nullptr)
            panel->rootChangeHandButton->TryInit();
    };
    const bool shown = rootPowerHandButton != nullptr && rootPowerHandButton->TryInit(onIsOver);
    if (change == nullptr) return;
    if (shown)
        change->Hide();
    else
        change->TryInit();
}

// Play is wired once for the life of the panel, while the hint and change-hand subscriptions are
// made and dropped with each enabling.
void SetBidPanelControllerUI::Awake() {
    FadeInOutPanel::Awake();
    platform::WeakRef<SetBidPanelControllerUI> self(this);
    if (platform::Button* play = playButton.Get())
        play->onClick().AddPersistentListener([self] {
            if (SetBidPanelControllerUI* panel = self.Get()) panel->OnPlayButtonClick();
        });
}

void SetBidPanelControllerUI::OnEnable() {
    OfferPowerHand();
    if (rootChangeHandButton != nullptr)
        changeHand_ = rootChangeHandButton->OnChangeHand().Subscribe(
            this, &SetBidPanelControllerUI::RootChangeHandButton_OnChangeHand);
    if (platform::Button* hint = hintButton.Get())
        hintClick_ = hint->onClick().Subscribe(this, &SetBidPanelControllerUI::ShowHint);
    // Asked at each enabling, so a switch changed while the dialog was closed takes effect the
    // next time it opens.
    EnableHintButton(Hooks().BidHintEnabled());
    // Starts each dialog from a fixed selection instead of the one left over from the last bid.
    // Without a Play button nothing is preselected, since there a press is the answer itself.
    if (playButton.Get() != nullptr) EnableBidButton(1);
    if (platform::GameObject* fade = workingAreaDarkFade.Get()) fade->SetActive(true);
}

// Undoes OnEnable: both offers are withdrawn, the fade is lifted, and the hint and change-hand
// events no longer reach a hidden panel.
void SetBidPanelControllerUI::OnDisable() {
    if (rootChangeHandButton != nullptr) rootChangeHandButton->Deinit();
    if (rootPowerHandButton != nullptr) rootPowerHandButton->Deinit();
    hintClick_.Reset();
    if (platform::GameObject* fade = workingAreaDarkFade.Get()) fade->SetActive(false);
    changeHand_.Reset();
}

SetBidPanelControllerUI* SetBidPanelControllerUI::Create(platform::GameObject* canvasRoot) {
    // Stays in force until the function returns, by which time the root has already been switched
    // off.
    platform::Engine::BuildScope scope;
    platform::GameObject* root = PanelKit::Stretch("SetBidPanel", canvasRoot);
    // The table darkens while the player bids, and its cards cannot be played.
    platform::GameObject* fade =
        PanelKit::Shade(root, platform::Color32(0, 0, 0, 90), "WorkingAreaDarkFade")->gameObject();
    platform::GameObject* body =
        PanelKit::Dialog("Dialog", root, glm::vec2(1240.0f, 620.0f), glm::vec2(0.0f, 100.0f));
    auto* panel = root->AddComponent<SetBidPanelControllerUI>();
    panel->workingAreaDarkFade = fade;

    PanelKit::Label("Title", body, glm::vec2(800.0f, 70.0f), glm::vec2(0.0f, 255.0f), "YOUR BID",
                    52, PanelKit::kTitle, platform::TextAnchor::MiddleCenter, true);

    // The bids made before the player's.
    panel->playersBidsView = CreatePlayersBidsRow(body, glm::vec2(0.0f, 180.0f));

    // Bid sizes 0 (nil) to 13 in two rows of seven.
    for (int bid = 0; bid <= 13; ++bid) {
        const int column = bid % 7;
        const int line = bid / 7;
        const glm::vec2 pos(-480.0f + column * 160.0f, 75.0f - line * 110.0f);
        platform::GameObject* object =
            PanelKit::Rect("Bid" + std::to_string(bid), body, glm::vec2(140.0f, 90.0f), pos);
        // Larger than the 140 by 90 face, so it shows as a rim around it: 10 units on the left and
        // right and, with the shift of -3, 8 above and 14 below.
        platform::GameObject* marker =
            PanelKit::Rect("Selected", object, glm::vec2(160.0f, 112.0f), glm::vec2(0.0f, -3.0f));
        PanelKit::AddPlate(marker, glm::vec2(160.0f, 112.0f), PanelKit::kButtonRadius + 6,
                           PanelKit::kTitle);
        marker->SetActive(false);
        const platform::Color face = bid == 0 ? PanelKit::kRed : PanelKit::kBlue;
        PanelKit::ButtonFace(object, glm::vec2(140.0f, 90.0f), face);
        PanelKit::Label("Label", object, glm::vec2(140.0f, 90.0f), glm::vec2(0.0f), BidCaption(bid),
                        bid == 0 ? 36 : 48, PanelKit::kText, platform::TextAnchor::MiddleCenter,
                        true);
        auto* button = object->AddComponent<BidButton>();
        // The listeners and EnableBidButton go by this value, so it must match the caption.
        button->bidSize = bid;
        button->selectedPanel = marker;
        panel->bidButtons.emplace_back(button);
    }

    panel->teamText =
        PanelKit::Label("TeamText", body, glm::vec2(600.0f, 60.0f), glm::vec2(0.0f, -120.0f),
                        "Team total: 0", 36, PanelKit::kText, platform::TextAnchor::MiddleCenter);
    panel->hintButton =
        PanelKit::MakeButton("HintButton", body, glm::vec2(240.0f, 90.0f),
                             glm::vec2(-400.0f, -215.0f), "Hint", platform::Color32(150, 110, 30));
    panel->playButton =
        PanelKit::MakeButton("PlayButton", body, glm::vec2(360.0f, 96.0f), glm::vec2(0.0f, -215.0f),
                             "Play", PanelKit::kGreen, 48);
    // Switched off last, when the widgets that OnEnable reads have been assigned.
    root->SetActive(false);
    return panel;
}

}  // namespace table
