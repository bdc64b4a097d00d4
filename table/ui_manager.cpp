#include "table/ui_manager.h"
#include "foundation/back_key_closer.h"

#include <memory>
#include <utility>

#include "engine/gameplay_settings.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/hand.h"
#include "engine/logic_container.h"
#include "engine/spades_manager_helper.h"
#include "engine/trick.h"
#include "foundation/analytic_params.h"
#include "foundation/game_events_logger.h"
#include "foundation/game_manager.h"
#include "foundation/global_settings_manager.h"
#include "foundation/haptic_manager.h"
#include "foundation/simple_dialog.h"
#include "foundation/sound_manager.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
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
    static platform::WeakRef<UIManager> owner;
    return owner;
}

// The cheer delegate as it was before a hub combined its handler into it.
engine::Spades::CheeringHandler& CheeringBase() {
    static engine::Spades::CheeringHandler base;
    return base;
}

// A continuation that runs only on its first call: a double press of a dialog's button must
// start exactly one next step.
template <class... Args>
std::function<void(Args...)> Once(std::function<void(Args...)> f) {
    auto used = std::make_shared<bool>(false);
    return [used, f = std::move(f)](Args... args) {
        if (*used) return;
        *used = true;
        if (f) f(args...);
    };
}

void SetActive(platform::Component* c, bool active) {
    if (c != nullptr) c->gameObject()->SetActive(active);
}

// The live settings record, or null while there is none (tests, quitting).
engine::GameplaySettings* LiveSettings() {
    engine::GameplaySettingsManager* manager = engine::GameplaySettingsManager::Existing();
    return manager != nullptr ? &manager->GetSettings() : nullptr;
}

engine::Player* HumanSeat() {
    engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing();
    return helper != nullptr ? helper->Human() : nullptr;
}

bool IsActiveObject(platform::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

UIManager* UIManager::Current() {
    return platform::FindObjectOfType<UIManager>();
}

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

    if (settingsPanelController != nullptr) {
        designSubscription_ = settingsPanelController->onDesignSelected().Subscribe(
            this, &UIManager::OnDesignChangedSettings);
        InitDesignSelection();
        settingsPanelController->SetBlockFormationToggles(true);
    }
    SubscribeFormationLock();
}

void UIManager::InitDesignSelection() {
    std::vector<foundation::GameDesign> remove;
    if (foundation::GlobalSettingsManager::GetUserType() != foundation::UserType::NonOrganicTarget)
        remove.push_back(foundation::GameDesign::Org);
    // A design whose table this build cannot load is not offered: choosing it would leave the
    // player with no table at all.
    for (const auto& [design, scene] : foundation::GlobalSettingsManager::ScenesDict()) {
        if (design == foundation::GameDesign::New_4 || design == foundation::GameDesign::None)
            continue;
        if (scene.empty() || !platform::SceneManager::IsRegistered(scene)) remove.push_back(design);
    }
    settingsPanelController->InitDesignSelector(remove);
    settingsPanelController->ActivateSelectorItem(foundation::GameDesign::New_4);
}

void UIManager::SubscribeFormationLock() {
    if (formationSubscription_.IsActive()) return;
    if (auto* helper = engine::SpadesManagerHelper::Existing())
        formationSubscription_ =
            helper->OnSetBlockFormationToggle.Subscribe(this, &UIManager::SetBlockFormationToggles);
}

void UIManager::SubscribeRateRequest() {
    if (rateSubscription_.IsActive()) return;
    if (auto* manager = foundation::GameManager::Existing())
        rateSubscription_ = manager->onRequestRate.Subscribe(this, &UIManager::OnRequestRate);
}

void UIManager::Start() {
    // The application shell and the game facade may wake after the hub.
    SubscribeRateRequest();
    SubscribeFormationLock();
    if (settingsPanelController != nullptr) {
        // The screen is filled before the handlers go in, so the stored options raise no
        // question and no event.
        if (engine::GameplaySettings* settings = LiveSettings())
            settingsPanelController->ApplySettigs(*settings);
    }
    if (auto* button = scoreButtonController.Get()) button->SetMatchScore(Hooks().MatchScore());
    SubscribeSettingsHandlers();
}

void UIManager::SubscribeSettingsHandlers() {
    ISettingsPanelView* view = settingsPanelController;
    if (view == nullptr) return;
    platform::WeakRef<UIManager> self(this);
    auto forward = [self](void (UIManager::*handler)(bool)) {
        return [self, handler](bool value) {
            if (UIManager* hub = self.Get()) (hub->*handler)(value);
        };
    };
    view->SubscribeOnBlindNilChanged(forward(&UIManager::OnBlindNilChanged));
    view->SubscribeOnSoundsChanged(forward(&UIManager::OnSoundsChanged));
    view->SubscribeOnCardFormation(forward(&UIManager::OnCardFormation));
    view->SubscribeOnMusicChanged(forward(&UIManager::OnMusicChanged));
    view->SubscribeOnHapticChanged(forward(&UIManager::OnHapticChanged));
    view->SubscribeOnConfirmCardSelectionChanged(
        forward(&UIManager::OnConfirmCardSelectionChanged));
    view->SubscribeOnSlowCardAnimChanged(forward(&UIManager::OnSlowCardAnimChanged));
    view->SubscribeOnMatchScoreToggles([self](int score) {
        if (UIManager* hub = self.Get()) hub->OnMatchScoreToggles(score);
    });
    view->SubscribeOnSandbagPenaltyChanged(forward(&UIManager::OnSandbagPenaltyChanged));
    view->SubscribeOnPlayedCardsChanged(forward(&UIManager::OnPlayedCardsChanged));
    view->SubscribeOnBidHintChanged(forward(&UIManager::OnBidHintChanged));
    view->SubscribeOnPlayHintChanged(forward(&UIManager::OnPlayHintChanged));
}

void UIManager::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) OnBackKey();
}

bool UIManager::IsSettingsPanelOpen() const {
    return settingsPanelController != nullptr &&
           IsActiveObject(settingsPanelController->PanelObject());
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
    designSubscription_.Reset();
    if (ownsCheering_ && CheeringOwner().Get() == this) {
        engine::Spades::cheeringEvent = CheeringBase();
        CheeringBase() = nullptr;
        CheeringOwner() = nullptr;
    }
    ownsCheering_ = false;

    if (auto* p = endHandPanelControll.Get()) p->hidingFinished.RemoveAllListeners();
    if (auto* p = winLosePanelControll.Get()) p->hidingFinished.RemoveAllListeners();
    if (auto* p = bidPanelController.Get()) {
        p->showingFinished.RemoveAllListeners();
        p->hidingFinished.RemoveAllListeners();
    }
    if (auto* p = tutorialBidDialog.Get()) {
        p->showingFinished.RemoveAllListeners();
        p->hidingFinished.RemoveAllListeners();
    }
    if (auto* p = bidTypeSelectionPanelController.Get()) {
        p->showingFinished.RemoveAllListeners();
        p->hidingFinished.RemoveAllListeners();
    }
    if (auto* p = changePlayerNamePanelController.Get()) {
        p->showingFinished.RemoveAllListeners();
        p->hidingFinished.RemoveAllListeners();
    }
    if (settingsPanelController != nullptr) settingsPanelController->ClearAllListeners();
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
        // Only this request's answer listens to the button.
        dialog->targetEvent.RemoveAllListeners();
        platform::WeakRef<foundation::SimpleDialog> weak(dialog);
        std::function<void()> onAction = Once<>(std::function<void()>([weak, answer] {
            if (answer) answer(kTutorialBid);
            if (foundation::SimpleDialog* d = weak.Get()) d->Hide();
        }));
        dialog->SubscribeOnAction(onAction);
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
    std::function<void(int)> onBid = Once<int>(std::function<void(int)>([weak, answer](int bid) {
        SetBidPanelControllerUI* p = weak.Get();
        if (p != nullptr) p->UnsubscribeFromBid();
        if (answer) answer(bid);
        if (p != nullptr) p->Hide();
    }));
    panel->SubscribeOnBid(onBid);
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
    panel->gameObject()->SetActive(true);
    if (human != nullptr && human->Container() != nullptr) panel->UpdateView(*human->Container());
    platform::WeakRef<BidTypeSelectionPanelControllerUI> weak(panel);
    std::function<void(engine::BidType)> onType = Once<engine::BidType>(
        std::function<void(engine::BidType)>([weak, answer](engine::BidType type) {
            BidTypeSelectionPanelControllerUI* p = weak.Get();
            if (p != nullptr) p->UnsubscribeFromTypeSelection();
            if (answer) answer(type);
            if (p != nullptr) p->Hide();
        }));
    panel->SubscribeOnTypeSelection(onType);
    panel->Show();
}

void UIManager::OnBidTypeSelectionPanelHiddingFinished() {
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
    std::function<void()> onContinue = Once<>(std::function<void()>([weak, done] {
        if (EndHandPanelControllerUI* p = weak.Get()) p->Hide();
        if (done) done();
    }));
    panel->SubscribeOnContinue(onContinue);
    panel->Show();
}

void UIManager::EndHandPanelHiddingFinished() {
    EndHandPanelControllerUI* panel = endHandPanelControll.Get();
    if (panel == nullptr) return;
    panel->UnsubscribeFromContinue();
    panel->gameObject()->SetActive(false);
}

void UIManager::OnGameWin(engine::Spades::Data* data, engine::Spades::DoneCallback done) {
    WinLosePanelControllerUI* panel = winLosePanelControll.Get();
    if (panel == nullptr) {
        if (done) done();
        return;
    }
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
    panel->SubscribeOnShareButton([self] {
        if (UIManager* hub = self.Get()) hub->ShareData(false);
    });
    ShowWinLosePanel(data, std::move(done));
}

void UIManager::ShowWinLosePanel(engine::Spades::Data* data, engine::Spades::DoneCallback done) {
    WinLosePanelControllerUI* panel = winLosePanelControll.Get();
    if (panel == nullptr) return;
    platform::WeakRef<WinLosePanelControllerUI> weak(panel);
    std::function<void()> onPlayAgain = Once<>(std::function<void()>([weak, done] {
        if (WinLosePanelControllerUI* p = weak.Get()) p->Hide();
        if (done) done();
    }));
    panel->SubscribeOnPlayAgainButton(onPlayAgain);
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
    panel->UnsubscribeFromPlayAgainButton();
    panel->UnsubscribeFromShareButton();
    panel->gameObject()->SetActive(false);
}

// ---- Banners -------------------------------------------------------------------------------

void UIManager::OnCheering(const std::string& text, engine::Spades::DoneCallback done) {
    CheeringPanelControllerUI* panel = cheeringPanel.Get();
    if (panel == nullptr) {
        if (done) done();
        return;
    }
    platform::WeakRef<CheeringPanelControllerUI> weak(panel);
    std::function<void()> onShown = Once<>(std::function<void()>([weak, done] {
        if (CheeringPanelControllerUI* p = weak.Get()) {
            p->showingFinished.RemoveAllListeners();
            p->gameObject()->SetActive(false);
        }
        if (done) done();
    }));
    panel->showingFinished.AddListener(onShown);
    panel->gameObject()->SetActive(true);
    panel->Show(text);
}

void UIManager::OnSpadesBroken(std::function<void()> done) {
    SpadesBrokenPanelControllerUI* panel = spadesBrokenPanelControll.Get();
    if (panel == nullptr) {
        if (done) done();
        return;
    }
    platform::WeakRef<SpadesBrokenPanelControllerUI> weak(panel);
    std::function<void()> onShown = Once<>(std::function<void()>([weak, done] {
        if (SpadesBrokenPanelControllerUI* p = weak.Get()) {
            p->showingFinished.RemoveAllListeners();
            p->gameObject()->SetActive(false);
        }
        if (done) done();
    }));
    panel->showingFinished.AddListener(onShown);
    panel->gameObject()->SetActive(true);
    panel->Show();
}

// ---- Rename -------------------------------------------------------------------------------

void UIManager::OnEditName(engine::Player* /*sender*/, const engine::EditNameEventArgs& args) {
    ChangePlayerNameControllerUI* dialog = changePlayerNamePanelController.Get();
    if (dialog == nullptr) return;
    // Modal: while one rename is open a second request is ignored, so one change renames one
    // seat.
    if (!dialog->OpenRequest(args.PlayerPosition, args.CurrentName)) return;

    auto request = std::make_shared<engine::EditNameEventArgs>(args);
    platform::WeakRef<ChangePlayerNameControllerUI> weak(dialog);
    platform::WeakRef<PlayerNamesInfoPanelControllerUI> names(playerNamesInfoPanelController.Get());
    dialog->onNameChanged.AddListener([weak, names, request](const std::string& name) {
        // The name as typed; the seat and the names panel show it as plain text.
        const std::string accepted = name;
        if (request->callback) request->callback(accepted);
        ChangePlayerNameControllerUI* d = weak.Get();
        if (d != nullptr) d->Hide();
        if (PlayerNamesInfoPanelControllerUI* panel = names.Get())
            panel->SetName(request->PlayerPosition, accepted);
        if (d != nullptr) {
            d->onNameChanged.RemoveAllListeners();
            d->onFinishEditing.RemoveAllListeners();
        }
    });
    dialog->onFinishEditing.AddListener([weak] {
        ChangePlayerNameControllerUI* d = weak.Get();
        if (d == nullptr) return;
        d->Hide();
        d->onNameChanged.RemoveAllListeners();
        d->onFinishEditing.RemoveAllListeners();
    });
    dialog->gameObject()->SetActive(true);
    dialog->Show();
}

void UIManager::OnPlayerNameChangePanelHidingFinished() {
    SetActive(changePlayerNamePanelController.Get(), false);
}

// ---- Score views, layout lock, rate, share ------------------------------------------------

void UIManager::OnStatsUpdated(const engine::Spades::Data* data) {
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

void UIManager::OnDesignChangedSettings(foundation::GameDesign design) {
    if (design == foundation::GameDesign::New_4) return;
    IChangeDesignWindow* window = changeDesignWindow;
    if (window == nullptr) return;
    if (platform::GameObject* object = window->PanelObject()) object->SetActive(true);
    platform::WeakRef<UIManager> self(this);
    window->SubscribeOnSelection([self, window, design](bool change) {
        window->UnsubscribeFromSelection();
        if (change) {
            if (foundation::GameManager* manager = foundation::GameManager::Existing())
                manager->ChangeDesign(design);
            return;
        }
        if (UIManager* hub = self.Get(); hub != nullptr && hub->settingsPanelController != nullptr)
            hub->settingsPanelController->ActivateSelectorItem(foundation::GameDesign::New_4);
        window->SubscribeOnHidingFinished([window] {
            window->UnsubscribeFromHidingFinished();
            if (platform::GameObject* object = window->PanelObject()) object->SetActive(false);
        });
        window->Hide();
    });
    window->Show();
}

// ---- Settings ------------------------------------------------------------------------------

void UIManager::ReloadGame() {
    if (reloadGame) {
        reloadGame();
        return;
    }
    if (engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing())
        helper->ReloadGame();
}

bool UIManager::AskNewGame(std::function<void()> yes, std::function<void()> no) {
    if (newGameBilPanel == nullptr) {
        platform::Log::Warning("[UIManager] no confirmation panel: the rule stays as it is");
        return false;
    }
    if (platform::GameObject* object = newGameBilPanel->PanelObject()) {
        object->SetActive(true);
        object->SetAsLastSibling();
    }
    newGameBilPanel->SetCallbacks(std::move(yes), std::move(no));
    return true;
}

void UIManager::CloseNewGamePanel() {
    if (newGameBilPanel == nullptr) return;
    if (platform::GameObject* object = newGameBilPanel->PanelObject()) object->SetActive(false);
}

void UIManager::AskRuleSwitch(bool value, const char* event,
                              void (engine::SpadesSettings::*store)(bool),
                              void (ISettingsPanelView::*show)(bool)) {
    platform::WeakRef<UIManager> self(this);
    AskNewGame(
        [self, value, event, store, show] {
            UIManager* hub = self.Get();
            if (hub == nullptr) return;
            foundation::GameEventsLogger::LogEvent(
                event, foundation::AnalyticParams::New("Value", value), true);
            if (engine::GameplaySettings* settings = LiveSettings())
                (settings->gameSettings.get()->*store)(value);
            if (hub->settingsPanelController != nullptr)
                (hub->settingsPanelController->*show)(value);
            hub->CloseNewGamePanel();
            hub->ReloadGame();
        },
        [self, value, show] {
            UIManager* hub = self.Get();
            if (hub == nullptr) return;
            if (hub->settingsPanelController != nullptr)
                (hub->settingsPanelController->*show)(!value);
            hub->CloseNewGamePanel();
        });
}

void UIManager::OnBlindNilChanged(bool value) {
    AskRuleSwitch(value, kBlindNilEvent, &engine::SpadesSettings::EnableBlindNil,
                  &ISettingsPanelView::SetBlindNilValue);
}

void UIManager::OnMatchScoreToggles(int score) {
    platform::WeakRef<UIManager> self(this);
    const bool asked = AskNewGame(
        [self, score] {
            UIManager* hub = self.Get();
            if (hub == nullptr) return;
            int stored = score;
            if (engine::GameplaySettings* settings = LiveSettings()) {
                settings->gameSettings->SetMatchScore(score);
                stored = settings->gameSettings->MatchScore();
            }
            if (hub->settingsPanelController != nullptr)
                hub->settingsPanelController->SetMatchScoresValue(stored);
            if (ScoresButtonController* button = hub->scoreButtonController.Get())
                button->SetMatchScore(stored);
            foundation::GameEventsLogger::LogEvent(
                kMatchScoreEvent, foundation::AnalyticParams::New("Score", score), true);
            hub->CloseNewGamePanel();
            hub->ReloadGame();
        },
        [self] {
            UIManager* hub = self.Get();
            if (hub == nullptr) return;
            if (engine::GameplaySettings* settings = LiveSettings();
                settings != nullptr && hub->settingsPanelController != nullptr)
                hub->settingsPanelController->SetMatchScoresValue(
                    settings->gameSettings->MatchScore());
            hub->CloseNewGamePanel();
        });
    if (asked) foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::ButtonClick);
}

void UIManager::OnNewGameButton() {
    platform::WeakRef<UIManager> self(this);
    AskNewGame(
        [self] {
            UIManager* hub = self.Get();
            if (hub == nullptr) return;
            hub->CloseNewGamePanel();
            hub->ReloadGame();
        },
        [self] {
            if (UIManager* hub = self.Get()) hub->CloseNewGamePanel();
        });
}

void UIManager::OnSandbagPenaltyChanged(bool value) {
    AskRuleSwitch(value, kSandbagEvent, &engine::SpadesSettings::EnableSandbagPenalty,
                  &ISettingsPanelView::SetSandbagPenaltyValue);
}

void UIManager::OnSoundsChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->soundSettings->isSoundEffectsOn = value;
}

void UIManager::OnCardFormation(bool fan) {
    if (fan != engine::SpadesSettings::IsFanFormation()) {
        engine::SpadesSettings::SetIsFanFormation(fan);
        if (engine::Player* human = HumanSeat()) {
            if (engine::Hand* hand = human->Hand()) hand->ClearRotateCards();
            StartCoroutine(human->DisableNotLegalCards());
        }
    }
    foundation::GameEventsLogger::LogEvent(
        kFormationEvent, foundation::AnalyticParams::New("Type", fan ? "Fan" : "Straight"), true);
}

void UIManager::OnMusicChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->soundSettings->isMusicOn = value;
    foundation::SoundManager::MuteMusic(!value);
}

void UIManager::OnHapticChanged(bool value) {
    foundation::HapticManager* haptics = foundation::HapticManager::Instance();
    if (haptics == nullptr) return;
    haptics->SetIsHaptic(value);
    // Felt only when vibration is now on.
    haptics->Play(foundation::HapticManager::HapticTypes::MediumImpact);
}

void UIManager::OnConfirmCardSelectionChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->gameSettings->EnableConfirmCardSelection(value);
    if (!value) {
        if (engine::Player* human = HumanSeat()) human->EnablePlayPoint(false);
    }
}

void UIManager::OnSlowCardAnimChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->animSettings->EnableSlowCardAnimation(value);
}

void UIManager::OnPlayedCardsChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->gameSettings->EnablePlayedCards(value);
    if (playedCardsPanel != nullptr) playedCardsPanel->TryShowPlayedCardsButton(value);
}

void UIManager::OnBidHintChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->gameSettings->EnableBidHint(value);
    if (SetBidPanelControllerUI* panel = bidPanelController.Get()) panel->EnableHintButton(value);
}

void UIManager::OnPlayHintChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->gameSettings->EnablePlayHint(value);
    auto* human = dynamic_cast<engine::Human*>(HumanSeat());
    if (human != nullptr && human->IsSelectingAllowed) human->EnableHintButton(value);
}

void UIManager::OnRequestRate() {
    StartCoroutine(ShowRateAfterIntro());
}

platform::Routine UIManager::ShowRateAfterIntro() {
    // The request comes as the table opens: the dialog waits for the teams' intro, which it
    // would otherwise cover.
    const auto introRunning = [] {
        engine::SpadesManagerHelper* helper = engine::SpadesManagerHelper::Existing();
        engine::Spades* spades = helper != nullptr ? helper->SpadesCore() : nullptr;
        if (spades == nullptr) return false;
        const engine::GameStates state = spades->FsmState();
        return state == engine::GameStates::Init || state == engine::GameStates::Prepare;
    };
    co_await platform::WaitWhile(introRunning);
    if (rateController != nullptr && rateController->IsAbleShowRateDialog())
        rateController->ShowRateWindow();
}

void UIManager::ShareData(bool win) {
    if (shareService == nullptr) return;
    IShareService* service = shareService;
    std::function<void(std::string)> onPath = [service, win](std::string path) {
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
    sheet->hidingFinished.AddListener([weak] {
        ScoresPanelControllerUI* s = weak.Get();
        if (s == nullptr) return;
        s->gameObject()->SetActive(false);
        s->hidingFinished.RemoveAllListeners();
    });
    sheet->Hide();
}

void UIManager::ShowCustomizationPanel() {
    if (customizationPanelController != nullptr) customizationPanelController->Show();
}

void UIManager::HideCustomizationPanel() {
    if (customizationPanelController != nullptr) customizationPanelController->Hide();
}

void UIManager::ShowSettingsPanel() {
    if (settingsPanelController == nullptr) return;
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
        panel->SetAsLastSibling();
    }
}

}  // namespace table
