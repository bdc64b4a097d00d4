#include "table/ui_manager.h"
#include "foundation/back_key_closer.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/logic_container.h"
#include "engine/spades_manager_helper.h"
#include "engine/trick.h"
#include "foundation/game_manager.h"
#include "foundation/simple_dialog.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "table/answer_once.h"
#include "table/bid_type_selection_panel_controller_ui.h"
#include "table/change_player_name_controller_ui.h"
#include "table/cheering_panel_controller_ui.h"
#include "table/end_hand_panel_controller_ui.h"
#include "table/player_names_info_panel_controller_ui.h"
#include "table/scores_button_controller.h"
#include "table/scores_panel_controller_ui.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/spades_broken_panel_controller_ui.h"
#include "table/table_hooks.h"
#include "table/win_lose_panel_controller_ui.h"

namespace table {

namespace {

// The hub whose handler sits in the controller's cheer delegate.
platform::WeakRef<UIManager>& CheeringOwner() {
    // Static, so that successive hubs share it, and weak, so that a destroyed owner reads as null.
    static platform::WeakRef<UIManager> owner;
    return owner;
}

// The cheer delegate as it was before a hub combined its handler into it.
engine::Spades::CheeringHandler& CheeringBase() {
    // Empty until the first hub wakes, and emptied again when the owning hub is destroyed.
    static engine::Spades::CheeringHandler base;
    return base;
}

// Accepts null, so callers can pass the result of a weak reference directly.
void SetActive(platform::Component* c, bool active) {
    if (c != nullptr) c->gameObject()->SetActive(active);
}

// An object that is active itself but lies under an inactive parent counts as closed.
bool IsActiveObject(platform::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Awake() {
    SubscribeRateRequest();
    engineSubscriptions_.push_back(
        engine::Spades::requestEndRound.Subscribe(this, &UIManager::OnRoundEndedEventRequest));
    engineSubscriptions_.push_back(
        engine::Spades::gameWinEvent.Subscribe(this, &UIManager::OnGameWin));
    engineSubscriptions_.push_back(
        engine::Spades::gameLoseEvent.Subscribe(this, &UIManager::OnGameLose));
    engineSubscriptions_.push_back(
        engine::Spades::statsUpdated.Subscribe(this, &UIManager::OnStatsUpdated));
    engineSubscriptions_.push_back(
        engine::Spades::roundEndedEvent.Subscribe(this, &UIManager::OnRoundEndEvent));
    engineSubscriptions_.push_back(
        engine::Trick::spadesBrokenEvent.Subscribe(this, &UIManager::OnSpadesBroken));

    // The cheer is a plain delegate: the hub combines its handler with what was there before
    // any hub, and puts that back when it goes (unless a newer hub has taken the slot).
    if (CheeringOwner().Get() == nullptr) CheeringBase() = engine::Spades::cheeringEvent;
    platform::WeakRef<UIManager> self(this);
    engine::Spades::CheeringHandler base = CheeringBase();
    engine::Spades::cheeringEvent = [self, base](const std::string& text,
                                                 engine::Spades::DoneCallback done) {
        if (base) base(text, done);
        if (UIManager* hub = self.Get()) hub->OnCheering(text, std::move(done));
    };
    CheeringOwner() = this;
    ownsCheering_ = true;

    engineSubscriptions_.push_back(
        engine::Human::selectBidSizeEvent.Subscribe(this, &UIManager::ShowBidPanel));
    engineSubscriptions_.push_back(
        engine::Human::selectBidTypeEvent.Subscribe(this, &UIManager::ShowSelectBidTypePanel));
    engineSubscriptions_.push_back(
        engine::Player::onEditName.Subscribe(this, &UIManager::OnEditName));

    if (auto* p = bidTypeSelectionPanelController.Get())
        engineSubscriptions_.push_back(
            p->hidingFinished.Subscribe(this, &UIManager::OnBidTypeSelectionPanelHiddingFinished));
    if (auto* p = bidPanelController.Get())
        engineSubscriptions_.push_back(
            p->hidingFinished.Subscribe(this, &UIManager::OnBidPanelHiddingFinished));
    if (auto* p = tutorialBidDialog.Get())
        engineSubscriptions_.push_back(
            p->hidingFinished.Subscribe(this, &UIManager::OnTurorialBidPanelHiddingFinished));
    if (auto* p = endHandPanelControll.Get())
        engineSubscriptions_.push_back(
            p->hidingFinished.Subscribe(this, &UIManager::EndHandPanelHiddingFinished));
    if (auto* p = winLosePanelControll.Get())
        engineSubscriptions_.push_back(
            p->hidingFinished.Subscribe(this, &UIManager::OnWinLosePanelHidingFinished));
    if (auto* p = changePlayerNamePanelController.Get())
        engineSubscriptions_.push_back(
            p->hidingFinished.Subscribe(this, &UIManager::OnPlayerNameChangePanelHidingFinished));

    settings_.InitDesignSelection();
    if (settingsPanelController != nullptr) settingsPanelController->SetBlockFormationToggles(true);
    SubscribeFormationLock();
}

void UIManager::SubscribeFormationLock() {
    // Awake and Start both call this; the check keeps the handler from being added twice.
    if (formationSubscription_.IsActive()) return;
    if (auto* helper = engine::SpadesManagerHelper::Existing())
        formationSubscription_ =
            helper->OnSetBlockFormationToggle.Subscribe(this, &UIManager::SetBlockFormationToggles);
}

void UIManager::SubscribeRateRequest() {
    // Repeatable for the same reason as the formation lock.
    if (rateSubscription_.IsActive()) return;
    if (auto* manager = foundation::GameManager::Existing())
        rateSubscription_ = manager->onRequestRate.Subscribe(this, &UIManager::OnRequestRate);
}

void UIManager::Start() {
    // The application shell and the game facade may wake after the hub.
    SubscribeRateRequest();
    SubscribeFormationLock();
    settings_.Start();
}

void UIManager::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) OnBackKey();
    if (waitingBidType_ && !IsSettingsScreenUp()) {
        WaitingBidType waiting = std::move(*waitingBidType_);
        waitingBidType_.reset();
        ShowSelectBidTypePanel(waiting.human.Get(), std::move(waiting.answer));
    }
}

bool UIManager::IsSettingsPanelOpen() const {
    // A null panel object counts as closed.
    return settingsPanelController != nullptr &&
           IsActiveObject(settingsPanelController->PanelObject());
}

bool UIManager::IsSettingsScreenUp() const {
    return IsSettingsPanelOpen() ||
           (newGameBilPanel != nullptr && IsActiveObject(newGameBilPanel->PanelObject()));
}

void UIManager::ForgetWaitingBidType() {
    waitingBidType_.reset();
}

void UIManager::OnBackKey() {
    // One rule on every screen: the back key closes the screen or dialog opened last, as its
    // close (or cancel, or no) button would; over the bare table, and over the game's own
    // dialogs, it opens the quit panel, which a second press leaves open.
    if (IsActiveObject(quitPanel.Get())) return;
    if (foundation::BackKeyCloser* top = foundation::BackKeyCloser::Top();
        top != nullptr && top->Close())
        return;
    ShowQuitPanel();
}

void UIManager::OnDestroy() {
    engineSubscriptions_.clear();
    rateSubscription_.Reset();
    formationSubscription_.Reset();
    if (ownsCheering_ && CheeringOwner().Get() == this) {
        engine::Spades::cheeringEvent = CheeringBase();
        CheeringBase() = nullptr;
        CheeringOwner() = nullptr;
    }
    ownsCheering_ = false;

    settings_.OnDestroy();
}

bool UIManager::IsTutorial() const {
    if (isTutorialGame) return isTutorialGame();
    return engine::SpadesManagerHelper::IsTutorialGame();
}

// ---- Bids ----------------------------------------------------------------------------------

void UIManager::ShowBidPanel(engine::Human* human, engine::Human::BidSizeContinuation answer) {
    if (IsTutorial()) {
        foundation::SimpleDialog* dialog = tutorialBidDialog.Get();
        if (dialog == nullptr) {
            // No dialog to ask with: the tutorial bid is fixed anyway, and an unanswered
            // request would halt the game.
            if (answer) answer(kTutorialBid);
            return;
        }
        dialog->gameObject()->SetActive(true);
        platform::WeakRef<foundation::SimpleDialog> weak(dialog);
        dialog->Ask([weak, answer] {
            if (answer) answer(kTutorialBid);
            if (foundation::SimpleDialog* d = weak.Get()) d->Hide();
        });
        dialog->Show();
        return;
    }

    SetBidPanelControllerUI* panel = bidPanelController.Get();
    if (panel == nullptr) {
        platform::Log::Warning("[UIManager] no bid panel: the bid request stays open");
        return;
    }
    panel->gameObject()->SetActive(true);
    if (human != nullptr && human->Container() != nullptr) panel->UpdateView(*human->Container());
    platform::WeakRef<SetBidPanelControllerUI> weak(panel);
    // The panel answers once per subscription, however often its buttons are pressed.
    panel->SubscribeOnBid([weak, answer](int bid) {
        SetBidPanelControllerUI* p = weak.Get();
        if (p != nullptr) p->UnsubscribeFromBid();
        if (answer) answer(bid);
        if (p != nullptr) p->Hide();
    });
    panel->Show();
}

void UIManager::ShowSelectBidTypePanel(engine::Human* human,
                                       engine::Human::BidTypeContinuation answer) {
    BidTypeSelectionPanelControllerUI* panel = bidTypeSelectionPanelController.Get();
    if (panel == nullptr) {
        // Without the question the player looks at the cards, as when the option is off.
        if (answer) answer(engine::BidType::SeeCards);
        return;
    }
    // Under the settings screen the question would be out of sight, and a tap meant for it
    // would land on the screen drawn over it (a rule question's yes restarts the game).
    if (IsSettingsScreenUp()) {
        waitingBidType_ =
            WaitingBidType{platform::WeakRef<engine::Human>(human), std::move(answer)};
        return;
    }
    panel->gameObject()->SetActive(true);
    if (human != nullptr && human->Container() != nullptr) panel->UpdateView(*human->Container());
    platform::WeakRef<BidTypeSelectionPanelControllerUI> weak(panel);
    // The panel answers once per subscription, however often its button is pressed.
    panel->SubscribeOnTypeSelection([weak, answer](engine::BidType type) {
        BidTypeSelectionPanelControllerUI* p = weak.Get();
        if (p != nullptr) p->UnsubscribeFromTypeSelection();
        if (answer) answer(type);
        if (p != nullptr) p->Hide();
    });
    panel->Show();
}

void UIManager::OnBidTypeSelectionPanelHiddingFinished() {
    // Deactivation waits for the hiding to finish, because doing it together with Hide would cut
    // the closing short. The next request activates the panel again.
    SetActive(bidTypeSelectionPanelController.Get(), false);
}

void UIManager::OnBidPanelHiddingFinished() {
    SetActive(bidPanelController.Get(), false);
}

void UIManager::OnTurorialBidPanelHiddingFinished() {
    SetActive(tutorialBidDialog.Get(), false);
}

// ---- End of hand, end of game ------------------------------------------------------------

void UIManager::OnRoundEndedEventRequest(engine::Spades::Data* data,
                                         engine::Spades::DoneCallback done) {
    EndHandPanelControllerUI* panel = endHandPanelControll.Get();
    if (panel == nullptr) {
        if (done) done();
        return;
    }
    panel->SetPlayersInfo(data);
    panel->gameObject()->SetActive(true);
    platform::WeakRef<EndHandPanelControllerUI> weak(panel);
    // The panel answers once per subscription, however often its button is pressed.
    panel->SubscribeOnContinue([weak, done] {
        if (EndHandPanelControllerUI* p = weak.Get()) p->Hide();
        if (done) done();
    });
    panel->Show();
}

void UIManager::EndHandPanelHiddingFinished() {
    EndHandPanelControllerUI* panel = endHandPanelControll.Get();
    if (panel == nullptr) return;
    // The button stays subscribed while the panel hides, with Once blocking repeats; the
    // subscription ends here, ready for the next hand.
    panel->UnsubscribeFromContinue();
    panel->gameObject()->SetActive(false);
}

void UIManager::OnGameWin(engine::Spades::Data* data, engine::Spades::DoneCallback done) {
    WinLosePanelControllerUI* panel = winLosePanelControll.Get();
    if (panel == nullptr) {
        if (done) done();
        return;
    }
    // Text and share handler differ between win and loss and are set here; ShowWinLosePanel does
    // the rest for both.
    panel->SetWinText();
    platform::WeakRef<UIManager> self(this);
    panel->SubscribeOnShareButton([self] {
        if (UIManager* hub = self.Get()) hub->ShareData(true);
    });
    ShowWinLosePanel(data, std::move(done));
}

void UIManager::OnGameLose(engine::Spades::Data* data, engine::Spades::DoneCallback done) {
    WinLosePanelControllerUI* panel = winLosePanelControll.Get();
    if (panel == nullptr) {
        if (done) done();
        return;
    }
    panel->SetLoseText();
    platform::WeakRef<UIManager> self(this);
    // Passes false, which makes ShareData pick the texts for a loss.
    panel->SubscribeOnShareButton([self] {
        if (UIManager* hub = self.Get()) hub->ShareData(false);
    });
    ShowWinLosePanel(data, std::move(done));
}

void UIManager::ShowWinLosePanel(engine::Spades::Data* data, engine::Spades::DoneCallback done) {
    WinLosePanelControllerUI* panel = winLosePanelControll.Get();
    if (panel == nullptr) return;
    platform::WeakRef<WinLosePanelControllerUI> weak(panel);
    // The panel answers once per subscription, however often its button is pressed.
    panel->SubscribeOnPlayAgainButton([weak, done] {
        if (WinLosePanelControllerUI* p = weak.Get()) p->Hide();
        if (done) done();
    });
    panel->SetInfo(data);
    panel->gameObject()->SetActive(true);
    // Sharing shows only once there is a share sheet to open.
    if (platform::Button* share = panel->shareButton.Get())
        share->gameObject()->SetActive(shareService != nullptr);
    panel->Show();
}

void UIManager::OnWinLosePanelHidingFinished() {
    WinLosePanelControllerUI* panel = winLosePanelControll.Get();
    if (panel == nullptr) return;
    // Both buttons are subscribed anew for each finished game, so the old handlers must go, or the
    // next press would also run them.
    panel->UnsubscribeFromPlayAgainButton();
    panel->UnsubscribeFromShareButton();
    panel->gameObject()->SetActive(false);
}

// ---- Banners -------------------------------------------------------------------------------

namespace {

// Shows `panel` for one request: the request goes on at the end of its own show, and the
// banner goes away unless a newer show has taken its place.
template <class Banner, class... Args>
void ShowBanner(Banner* panel, std::function<void()> done, Args&&... args) {
    if (panel == nullptr) {
        if (done) done();
        return;
    }
    platform::WeakRef<Banner> weak(panel);
    panel->gameObject()->SetActive(true);
    panel->Show(std::forward<Args>(args)..., [weak, done = std::move(done)] {
        Banner* p = weak.Get();
        if (p != nullptr && !p->IsShowing()) p->gameObject()->SetActive(false);
        if (done) done();
    });
}

}  // namespace

void UIManager::OnCheering(const std::string& text, engine::Spades::DoneCallback done) {
    ShowBanner(cheeringPanel.Get(), std::move(done), text);
}

void UIManager::OnSpadesBroken(std::function<void()> done) {
    ShowBanner(spadesBrokenPanelControll.Get(), std::move(done));
}

// ---- Rename -------------------------------------------------------------------------------

void UIManager::OnEditName(engine::Player* /*sender*/, const engine::EditNameEventArgs& args) {
    ChangePlayerNameControllerUI* dialog = changePlayerNamePanelController.Get();
    if (dialog == nullptr) return;
    // Modal: while one rename is open a second request is ignored, so one change renames one
    // seat.
    platform::WeakRef<ChangePlayerNameControllerUI> weak(dialog);
    platform::WeakRef<PlayerNamesInfoPanelControllerUI> names(playerNamesInfoPanelController.Get());
    const bool opened = dialog->OpenRequest(
        args.PlayerPosition, args.CurrentName,
        [weak, names, request = args](const std::optional<std::string>& name) {
            if (!name) {
                if (ChangePlayerNameControllerUI* d = weak.Get()) d->Hide();
                return;
            }
            // The name as typed; the seat and the names panel show it as plain text.
            if (request.callback) request.callback(*name);
            if (ChangePlayerNameControllerUI* d = weak.Get()) d->Hide();
            if (PlayerNamesInfoPanelControllerUI* panel = names.Get())
                panel->SetName(request.PlayerPosition, *name);
        });
    if (!opened) return;
    dialog->gameObject()->SetActive(true);
    dialog->Show();
}

void UIManager::OnPlayerNameChangePanelHidingFinished() {
    SetActive(changePlayerNamePanelController.Get(), false);
}

// ---- Score views, layout lock, rate, share ------------------------------------------------

void UIManager::OnStatsUpdated(const engine::Spades::Data* data) {
    // The sheet and the button are updated independently, so either can be absent.
    if (auto* sheet = scoresPanelController.Get()) sheet->UpdateStats(data);
    if (auto* button = scoreButtonController.Get()) button->UpdateStats(data);
}

void UIManager::OnRoundEndEvent() {
    // The button goes with the hand; it may come back at once if the option is switched on.
    if (playedCardsPanel == nullptr) return;
    playedCardsPanel->ShowPlayedCardsButton(false);
}

void UIManager::SetBlockFormationToggles(bool state) {
    if (settingsPanelController != nullptr)
        settingsPanelController->SetBlockFormationToggles(state);
}

void UIManager::OnRequestRate() {
    StartCoroutine(ShowRateAfterIntro());
}

platform::Routine UIManager::ShowRateAfterIntro() {
    // The request comes as the table opens: the dialog waits for the teams' intro, which it
    // would otherwise cover.
    co_await platform::WaitWhile([this] { return Hooks().IsIntroRunning(); });
    if (rateController != nullptr && rateController->IsAbleShowRateDialog())
        rateController->ShowRateWindow();
}

void UIManager::ShareData(bool win) {
    if (shareService == nullptr) return;
    // The callback keeps the service and not the hub, so the service has to live until the capture
    // has finished.
    IShareService* service = shareService;
    std::function<void(std::string)> onPath = [service, win](std::string path) {
        // An empty path is how a failed capture is reported; nothing is shared then.
        if (path.empty()) {
            platform::Log::Warning("[UIManager] the screenshot could not be saved");
            return;
        }
        const std::string title = win ? kWinShareTitle : kLoseShareTitle;
        const std::string text =
            std::string(win ? kWinShareText : kLoseShareText) + service->StoreLink();
        platform::Log::Info(path);
        service->Share(title, text, path);
    };
    // The capture runs as a coroutine, so this returns before the sharing starts.
    StartCoroutine(service->CaptureScreenshot(onPath));
}

// ---- Button-bound operations ---------------------------------------------------------------

void UIManager::ShowScoresPanel() {
    ScoresPanelControllerUI* sheet = scoresPanelController.Get();
    if (sheet == nullptr) return;
    sheet->gameObject()->SetActive(true);
    sheet->Show();
}

void UIManager::HideScoresPanel() {
    ScoresPanelControllerUI* sheet = scoresPanelController.Get();
    if (sheet == nullptr) return;
    platform::WeakRef<ScoresPanelControllerUI> weak(sheet);
    sheet->Hide([weak] {
        if (ScoresPanelControllerUI* s = weak.Get()) s->gameObject()->SetActive(false);
    });
}

void UIManager::ShowCustomizationPanel() {
    if (customizationPanelController != nullptr) customizationPanelController->Show();
}

void UIManager::HideCustomizationPanel() {
    if (customizationPanelController != nullptr) customizationPanelController->Hide();
}

void UIManager::ShowSettingsPanel() {
    if (settingsPanelController == nullptr) return;
    // The settings panel is switched on and off directly, with no showing or hiding phase to wait
    // for.
    if (platform::GameObject* panel = settingsPanelController->PanelObject())
        panel->SetActive(true);
}

void UIManager::HideSettingsPanel() {
    if (settingsPanelController != nullptr) {
        if (platform::GameObject* panel = settingsPanelController->PanelObject())
            panel->SetActive(false);
    }
    Hooks().ShowBanner();
}

void UIManager::ShowQuitPanel() {
    if (platform::GameObject* panel = quitPanel.Get()) {
        panel->SetActive(true);
        // Placed last among its siblings so that no sibling covers the question.
        panel->SetAsLastSibling();
    }
}

}  // namespace table
