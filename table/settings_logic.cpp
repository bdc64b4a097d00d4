/*
 * Carries the player's changes on the settings screen into the settings record and onto the
 * running table. Start fills the screen from the record and then subscribes the handlers. Changes
 * to blind nil, the sandbag penalty and the match score wait for the player to agree to a new
 * game: a yes stores the value and reloads, a no puts the control back. The other switches take
 * effect at once. Answers that arrive later find the logic through a weak reference to the hub and
 * do nothing once the hub is gone.
 */
#include "table/settings_logic.h"

#include <utility>
#include <vector>

#include "engine/gameplay_settings.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/hand.h"
#include "engine/human.h"
#include "foundation/analytic_params.h"
#include "foundation/game_events_logger.h"
#include "foundation/global_settings_manager.h"
#include "foundation/haptic_manager.h"
#include "foundation/sound_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/weak_ref.h"
#include "table/scores_button_controller.h"
#include "table/set_bid_panel_controller_ui.h"
#include "table/ui_manager.h"
#include "table/ui_manager_interfaces.h"

namespace table {

namespace {

// The live settings record, or null while there is none (tests, quitting).
engine::GameplaySettings* LiveSettings() {
    engine::GameplaySettingsManager* manager = engine::GameplaySettingsManager::Existing();
    return manager != nullptr ? &manager->GetSettings() : nullptr;
}

// The settings logic of a hub that may have gone by the time the player answers.
SettingsLogic* LogicOf(const platform::WeakRef<UIManager>& hub) {
    UIManager* live = hub.Get();
    return live != nullptr ? &live->Settings() : nullptr;
}

}  // namespace

// The hub is held by reference and must outlive this object. The screen and the panels are looked
// up on it at each use and not cached, so ones assigned after construction are still found.
SettingsLogic::SettingsLogic(UIManager& hub) : hub_(hub) {}

ISettingsPanelView* SettingsLogic::View() const {
    return hub_.settingsPanelController;
}

// Decides which table designs the selector offers and marks New_4 as the active one. The
// subscription comes before that activation, but should the selector report it as a choice,
// OnDesignChangedSettings ignores New_4.
void SettingsLogic::InitDesignSelection() {
    ISettingsPanelView* view = View();
    if (view == nullptr) return;
    designSubscription_ =
        view->onDesignSelected().Subscribe(this, &SettingsLogic::OnDesignChangedSettings);
    std::vector<foundation::GameDesign> remove;
    if (foundation::GlobalSettingsManager::GetUserType() != foundation::UserType::NonOrganicTarget)
        remove.push_back(foundation::GameDesign::Org);
    // A design whose table this build cannot load is not offered: choosing it would leave the
    // player with no table at all.
    for (const auto& [design, scene] : foundation::GlobalSettingsManager::ScenesDict()) {
        // New_4 is the item activated below, so it has to stay in the selector whether or not its
        // scene is registered.
        if (design == foundation::GameDesign::New_4 || design == foundation::GameDesign::None)
            continue;
        // Org can enter the list twice, once for the user type above and once for its scene, so
        // the list may hold duplicates.
        if (scene.empty() || !platform::SceneManager::IsRegistered(scene)) remove.push_back(design);
    }
    view->InitDesignSelector(remove);
    view->ActivateSelectorItem(foundation::GameDesign::New_4);
}

// The stored values go into the controls before the handlers are subscribed. The other way round,
// filling the screen could pass for changes by the player and bring up the new-game question.
void SettingsLogic::Start() {
    if (ISettingsPanelView* view = View()) {
        if (engine::GameplaySettings* settings = LiveSettings()) view->ApplySettigs(*settings);
    }
    if (auto* button = hub_.scoreButtonController.Get())
        button->SetMatchScore(hub_.Hooks().MatchScore());
    SubscribeSettingsHandlers();
}

// Drops the design subscription and the screen's listeners. A missing screen is fine, as it may
// have gone first.
void SettingsLogic::OnDestroy() {
    designSubscription_.Reset();
    if (ISettingsPanelView* view = View()) view->ClearAllListeners();
}

void SettingsLogic::SubscribeSettingsHandlers() {
    // Each switch of the screen and what a change of it does.
    struct SwitchHandler {
        // Each row pairs a subscribe method of the screen with the handler it should reach. A new
        // on/off switch needs a row here and a handler taking a bool, and no change to the loop
        // below.
        void (ISettingsPanelView::*subscribe)(ISettingsPanelView::BoolHandler);
        void (SettingsLogic::*handler)(bool);
    };
    static constexpr SwitchHandler kSwitchHandlers[] = {
        {&ISettingsPanelView::SubscribeOnBlindNilChanged, &SettingsLogic::OnBlindNilChanged},
        {&ISettingsPanelView::SubscribeOnSoundsChanged, &SettingsLogic::OnSoundsChanged},
        {&ISettingsPanelView::SubscribeOnCardFormation, &SettingsLogic::OnCardFormation},
        {&ISettingsPanelView::SubscribeOnMusicChanged, &SettingsLogic::OnMusicChanged},
        {&ISettingsPanelView::SubscribeOnHapticChanged, &SettingsLogic::OnHapticChanged},
        {&ISettingsPanelView::SubscribeOnConfirmCardSelectionChanged,
         &SettingsLogic::OnConfirmCardSelectionChanged},
        {&ISettingsPanelView::SubscribeOnSlowCardAnimChanged,
         &SettingsLogic::OnSlowCardAnimChanged},
        {&ISettingsPanelView::SubscribeOnSandbagPenaltyChanged,
         &SettingsLogic::OnSandbagPenaltyChanged},
        {&ISettingsPanelView::SubscribeOnPlayedCardsChanged, &SettingsLogic::OnPlayedCardsChanged},
        {&ISettingsPanelView::SubscribeOnBidHintChanged, &SettingsLogic::OnBidHintChanged},
        {&ISettingsPanelView::SubscribeOnPlayHintChanged, &SettingsLogic::OnPlayHintChanged},
    };
    ISettingsPanelView* view = View();
    if (view == nullptr) return;
    // The handlers reach the logic through the hub, which may go before the screen does.
    platform::WeakRef<UIManager> self(&hub_);
    // The handler pointer is copied into the lambda, because the row reference ends with the loop
    // pass while the lambda lives on in the screen.
    for (const SwitchHandler& row : kSwitchHandlers) {
        (view->*row.subscribe)([self, handler = row.handler](bool value) {
            if (SettingsLogic* logic = LogicOf(self)) (logic->*handler)(value);
        });
    }
    // The match score arrives as an int and not as a bool, so it cannot share the table above.
    view->SubscribeOnMatchScoreToggles([self](int score) {
        if (SettingsLogic* logic = LogicOf(self)) logic->OnMatchScoreToggles(score);
    });
}

// Asks before switching to another design. The early return for New_4 matters on the way back too:
// a refusal activates New_4 again, which must not open the window a second time.
void SettingsLogic::OnDesignChangedSettings(foundation::GameDesign design) {
    if (design == foundation::GameDesign::New_4) return;
    IChangeDesignWindow* window = hub_.changeDesignWindow;
    if (window == nullptr) return;
    // The window's object is switched off after each refusal, so it has to be active again before
    // Show is called at the end.
    if (platform::GameObject* object = window->PanelObject()) object->SetActive(true);
    platform::WeakRef<UIManager> self(&hub_);
    window->SubscribeOnSelection([self, window, design](bool change) {
        // One answer is taken per showing; the next choice of a design subscribes afresh.
        window->UnsubscribeFromSelection();
        // After a yes the window is neither hidden nor switched off here, and changeDesign takes
        // over if it has been set.
        if (change) {
            if (SettingsLogic* logic = LogicOf(self); logic != nullptr && logic->changeDesign)
                logic->changeDesign(design);
            return;
        }
        if (SettingsLogic* logic = LogicOf(self); logic != nullptr && logic->View() != nullptr)
            logic->View()->ActivateSelectorItem(foundation::GameDesign::New_4);
        // Subscribed before Hide is called, so that a hide which finishes at once is still
        // noticed. The object is switched off when hiding has finished, not earlier, which would
        // cut the animation short.
        window->SubscribeOnHidingFinished([window] {
            window->UnsubscribeFromHidingFinished();
            if (platform::GameObject* object = window->PanelObject()) object->SetActive(false);
        });
        window->Hide();
    });
    window->Show();
}

// Starts the game over under the rules now in the record, so callers store their change first. The
// waiting bid type is forgotten before the restart, so it is not carried from the old game into
// the new one.
void SettingsLogic::ReloadGame() {
    hub_.ForgetWaitingBidType();
    if (!hub_.reloadGame) {
        platform::Log::Warning("[UIManager] no restart: the game goes on with the old rules");
        return;
    }
    hub_.reloadGame();
}

// Puts the question to the player and returns at once; the answer comes later through one of the
// callbacks. False means that there is no panel and neither callback will run.
bool SettingsLogic::AskNewGame(NewGameReason reason, std::function<void()> yes,
                               std::function<void()> no) {
    INewGamePanel* panel = hub_.newGameBilPanel;
    if (panel == nullptr) {
        platform::Log::Warning("[UIManager] no confirmation panel: the rule stays as it is");
        return false;
    }
    // The panel goes to the end of its siblings so that it is drawn over the ones beside it.
    if (platform::GameObject* object = panel->PanelObject()) {
        object->SetActive(true);
        object->SetAsLastSibling();
    }
    panel->SetCallbacks(reason, std::move(yes), std::move(no));
    return true;
}

// Takes the panel off the screen without running either callback, so both answers can call it.
void SettingsLogic::CloseNewGamePanel() {
    if (hub_.newGameBilPanel == nullptr) return;
    if (platform::GameObject* object = hub_.newGameBilPanel->PanelObject())
        object->SetActive(false);
}

// Shared path of the on/off rules, which differ in the event name, the setter on the record and
// the setter on the screen. Switching blind nil on passes true: a yes stores and shows true and
// reloads, a no shows false and leaves the record untouched.
void SettingsLogic::AskRuleSwitch(bool value, const char* event,
                                  void (engine::SpadesSettings::*store)(bool),
                                  void (ISettingsPanelView::*show)(bool)) {
    platform::WeakRef<UIManager> self(&hub_);
    AskNewGame(
        NewGameReason::RuleChange,
        [self, value, event, store, show] {
            // The question can stay open for any length of time, so the logic is looked up when
            // the answer comes and not when the question is put.
            SettingsLogic* logic = LogicOf(self);
            if (logic == nullptr) return;
            // Logged in the yes branch, so a change that the player refuses leaves no event.
            foundation::GameEventsLogger::LogEvent(
                event, foundation::AnalyticParams::New("Value", value), true);
            if (engine::GameplaySettings* settings = LiveSettings())
                (settings->gameSettings.get()->*store)(value);
            if (ISettingsPanelView* view = logic->View()) (view->*show)(value);
            logic->CloseNewGamePanel();
            // Comes last: the new value is already stored for the restarted game to read, and
            // nothing here uses the logic afterwards.
            logic->ReloadGame();
        },
        [self, value, show] {
            SettingsLogic* logic = LogicOf(self);
            if (logic == nullptr) return;
            // The switch had already flipped when the question was put, and with two states the
            // old one is simply the opposite. Switched to true and refused, it goes back to false.
            if (ISettingsPanelView* view = logic->View()) (view->*show)(!value);
            logic->CloseNewGamePanel();
        });
}

void SettingsLogic::OnBlindNilChanged(bool value) {
    AskRuleSwitch(value, kBlindNilEvent, &engine::SpadesSettings::EnableBlindNil,
                  &ISettingsPanelView::SetBlindNilValue);
}

// Follows the same question and answer as the on/off rules, but a score has more than two values,
// so the old one cannot be worked out from the new one and is read from the record instead.
void SettingsLogic::OnMatchScoreToggles(int score) {
    platform::WeakRef<UIManager> self(&hub_);
    const bool asked = AskNewGame(
        NewGameReason::RuleChange,
        [self, score] {
            SettingsLogic* logic = LogicOf(self);
            if (logic == nullptr) return;
            // The score is read back after it is set, so that the screen and the score button show
            // what the record really holds, even if its setter settles on another value. Without a
            // record the requested score is shown. The event carries the requested score in both
            // cases.
            int stored = score;
            if (engine::GameplaySettings* settings = LiveSettings()) {
                settings->gameSettings->SetMatchScore(score);
                stored = settings->gameSettings->MatchScore();
            }
            if (ISettingsPanelView* view = logic->View()) view->SetMatchScoresValue(stored);
            if (ScoresButtonController* button = logic->hub_.scoreButtonController.Get())
                button->SetMatchScore(stored);
            foundation::GameEventsLogger::LogEvent(
                kMatchScoreEvent, foundation::AnalyticParams::New("Score", score), true);
            logic->CloseNewGamePanel();
            logic->ReloadGame();
        },
        [self] {
            SettingsLogic* logic = LogicOf(self);
            if (logic == nullptr) return;
            // Nothing was written before the answer, so the record still holds the score from
            // before the tap.
            if (engine::GameplaySettings* settings = LiveSettings();
                settings != nullptr && logic->View() != nullptr)
                logic->View()->SetMatchScoresValue(settings->gameSettings->MatchScore());
            logic->CloseNewGamePanel();
        });
    // The click is heard when the question has come up, and stays silent when there is no panel to
    // ask with.
    if (asked) foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::ButtonClick);
}

// A plain restart has no value to store and no control to put back, so a no just closes the panel.
void SettingsLogic::OnNewGameButton() {
    platform::WeakRef<UIManager> self(&hub_);
    AskNewGame(
        NewGameReason::Restart,
        [self] {
            SettingsLogic* logic = LogicOf(self);
            if (logic == nullptr) return;
            logic->CloseNewGamePanel();
            logic->ReloadGame();
        },
        [self] {
            if (SettingsLogic* logic = LogicOf(self)) logic->CloseNewGamePanel();
        });
}

void SettingsLogic::OnSandbagPenaltyChanged(bool value) {
    AskRuleSwitch(value, kSandbagEvent, &engine::SpadesSettings::EnableSandbagPenalty,
                  &ISettingsPanelView::SetSandbagPenaltyValue);
}

// Writes the flag and touches nothing else, unlike the music switch, which also acts on the sound
// manager.
void SettingsLogic::OnSoundsChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->soundSettings->isSoundEffectsOn = value;
}

// The cards are laid out again only when the formation really changes, while the event is logged
// on each call, including one that repeats the current choice.
void SettingsLogic::OnCardFormation(bool fan) {
    if (fan != engine::SpadesSettings::IsFanFormation()) {
        engine::SpadesSettings::SetIsFanFormation(fan);
        if (engine::Human* south = human.Get()) {
            // The old rotation is cleared before the coroutine goes over the cards that may not be
            // played. Both the player and the hand can be absent, for instance when no deal is on
            // the table.
            if (engine::Hand* hand = south->Hand()) hand->ClearRotateCards();
            // On the hub, which lives as long as the table.
            hub_.StartCoroutine(south->DisableNotLegalCards());
        }
    }
    foundation::GameEventsLogger::LogEvent(
        kFormationEvent, foundation::AnalyticParams::New("Type", fan ? "Fan" : "Straight"), true);
}

void SettingsLogic::OnMusicChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->soundSettings->isMusicOn = value;
    // The sense is reversed: switching music on passes false to MuteMusic. It is called even
    // without a record, so the sound follows the switch although nothing is stored.
    foundation::SoundManager::MuteMusic(!value);
}

void SettingsLogic::OnHapticChanged(bool value) {
    // This switch is kept by the haptic manager and not by the settings record, so without a
    // manager there is nothing to do.
    foundation::HapticManager* haptics = foundation::HapticManager::Instance();
    if (haptics == nullptr) return;
    haptics->SetIsHaptic(value);
    // Felt only when vibration is now on.
    haptics->Play(foundation::HapticManager::HapticTypes::MediumImpact);
}

void SettingsLogic::OnConfirmCardSelectionChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->gameSettings->EnableConfirmCardSelection(value);
    // Switching confirmation off also withdraws the play point from a player already at the table.
    // Switching it on leaves the play point alone.
    if (!value) {
        if (engine::Human* south = human.Get()) south->EnablePlayPoint(false);
    }
}

void SettingsLogic::OnSlowCardAnimChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->animSettings->EnableSlowCardAnimation(value);
}

void SettingsLogic::OnPlayedCardsChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->gameSettings->EnablePlayedCards(value);
    // The record is written first and the panel is told afterwards, so a panel that consults the
    // record finds the new value.
    if (IPlayedCardPanel* panel = hub_.playedCardsPanel) panel->TryShowPlayedCardsButton(value);
}

void SettingsLogic::OnBidHintChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->gameSettings->EnableBidHint(value);
    // Covers a bid dialog that is already open. One that is enabled later asks the hooks for the
    // setting in its own OnEnable.
    if (SetBidPanelControllerUI* panel = hub_.bidPanelController.Get())
        panel->EnableHintButton(value);
}

void SettingsLogic::OnPlayHintChanged(bool value) {
    if (engine::GameplaySettings* settings = LiveSettings())
        settings->gameSettings->EnablePlayHint(value);
    engine::Human* south = human.Get();
    // The hint button is touched while the player may select a card; at other times the stored
    // value is the one effect of the switch.
    if (south != nullptr && south->IsSelectingAllowed) south->EnableHintButton(value);
}

}  // namespace table
