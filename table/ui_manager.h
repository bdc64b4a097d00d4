#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/bid_type.h"
#include "engine/human.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/settings_logic.h"
#include "table/table_hooks.h"
#include "table/ui_manager_interfaces.h"

namespace foundation {
class SimpleDialog;
}  // namespace foundation

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

class BidTypeSelectionPanelControllerUI;
class ChangePlayerNameControllerUI;
class CheeringPanelControllerUI;
class EndHandPanelControllerUI;
class PlayerNamesInfoPanelControllerUI;
class ScoresButtonController;
class ScoresPanelControllerUI;
class SetBidPanelControllerUI;
class SpadesBrokenPanelControllerUI;
class WinLosePanelControllerUI;

// The table's hub between the game and the player: it answers every request of the game that
// needs the player (bid, blind-nil choice, end of hand, result, cheer, spades broken, rename)
// with its panel, waits for the player, calls the request's continuation and hides the panel.
// It is the only caller of those continuations, and calls each at most once, however often
// a button is pressed (each panel answers once per subscription). It also forwards the score
// history, locks the hand-layout toggles, answers the rate request, shares a screenshot after a
// game and opens the quit panel on the back key. What a change on the settings screen does is its
// SettingsLogic's.
class UIManager : public platform::Component, public TableHooksUser {
public:
    static constexpr const char* kWinShareTitle = "I WIN this game.";
    static constexpr const char* kLoseShareTitle = "I lose this game.";
    static constexpr const char* kWinShareText = "You can try to win too. ";
    static constexpr const char* kLoseShareText = "Maybe you can try to win. ";
    // The tutorial hand is always bid at 4, whatever the dialog shows.
    static constexpr int kTutorialBid = 4;

    // Scene data.
    platform::WeakRef<SetBidPanelControllerUI> bidPanelController;
    platform::WeakRef<BidTypeSelectionPanelControllerUI> bidTypeSelectionPanelController;
    platform::WeakRef<EndHandPanelControllerUI> endHandPanelControll;
    platform::WeakRef<WinLosePanelControllerUI> winLosePanelControll;
    platform::WeakRef<SpadesBrokenPanelControllerUI> spadesBrokenPanelControll;
    platform::WeakRef<ScoresPanelControllerUI> scoresPanelController;
    platform::WeakRef<ScoresButtonController> scoreButtonController;
    platform::WeakRef<platform::GameObject> quitPanel;
    platform::WeakRef<ChangePlayerNameControllerUI> changePlayerNamePanelController;
    platform::WeakRef<PlayerNamesInfoPanelControllerUI> playerNamesInfoPanelController;
    platform::WeakRef<foundation::SimpleDialog> tutorialBidDialog;
    platform::WeakRef<CheeringPanelControllerUI> cheeringPanel;
    // Screens and services that join later (observed; may be null).
    ICustomizationPanel* customizationPanelController = nullptr;
    ISettingsPanelView* settingsPanelController = nullptr;
    IRateController* rateController = nullptr;
    IChangeDesignWindow* changeDesignWindow = nullptr;
    INewGamePanel* newGameBilPanel = nullptr;
    IPlayedCardPanel* playedCardsPanel = nullptr;
    IShareService* shareService = nullptr;
    // Whether the running game is the tutorial game; empty: the game facade's answer.
    std::function<bool()> isTutorialGame;
    // Abandons the running game and starts a new one with the options as stored (after a rule
    // change); filled by the scene. Empty: the game goes on.
    std::function<void()> reloadGame;

    UIManager();
    ~UIManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The engine's requests.
    void OnRequestRate();
    void OnRoundEndedEventRequest(engine::Spades::Data* data, engine::Spades::DoneCallback done);
    void OnGameWin(engine::Spades::Data* data, engine::Spades::DoneCallback done);
    void OnGameLose(engine::Spades::Data* data, engine::Spades::DoneCallback done);
    void OnStatsUpdated(const engine::Spades::Data* data);
    void OnRoundEndEvent();
    void OnSpadesBroken(std::function<void()> done);
    void OnCheering(const std::string& text, engine::Spades::DoneCallback done);
    void ShowBidPanel(engine::Human* human, engine::Human::BidSizeContinuation answer);
    // Asks South's blind nil. While the settings screen or a rule question is open, drawn over
    // the table's dialogs, the question waits for them to close rather than come up unseen
    // beneath them.
    void ShowSelectBidTypePanel(engine::Human* human, engine::Human::BidTypeContinuation answer);
    // The settings screen or the rule question is open over the table's dialogs.
    bool IsSettingsScreenUp() const;
    // A restart ends the hand: a blind-nil question still waiting is not asked.
    void ForgetWaitingBidType();
    void OnEditName(engine::Player* sender, const engine::EditNameEventArgs& args);
    void SetBlockFormationToggles(bool state);

    // What a change on the settings screen does.
    SettingsLogic& Settings() { return settings_; }
    bool IsSettingsPanelOpen() const;

    // Bound to buttons.
    void ShowScoresPanel();
    void HideScoresPanel();
    void ShowCustomizationPanel();
    void HideCustomizationPanel();
    void ShowSettingsPanel();
    void HideSettingsPanel();
    void ShowQuitPanel();

    // A screenshot shared with the result of the game.
    void ShareData(bool win);

private:
    bool IsTutorial() const;
    void ShowWinLosePanel(engine::Spades::Data* data, engine::Spades::DoneCallback done);
    platform::Routine ShowRateAfterIntro();
    void SubscribeRateRequest();
    void SubscribeFormationLock();
    // The back key: the screen opened last closes as its close button would; else the quit
    // panel opens.
    void OnBackKey();

    void OnBidTypeSelectionPanelHiddingFinished();
    void OnBidPanelHiddingFinished();
    void OnTurorialBidPanelHiddingFinished();
    void EndHandPanelHiddingFinished();
    void OnWinLosePanelHidingFinished();
    void OnPlayerNameChangePanelHidingFinished();

    std::vector<platform::Subscription> engineSubscriptions_;
    platform::Subscription rateSubscription_;
    platform::Subscription formationSubscription_;
    bool ownsCheering_ = false;
    // South's blind-nil question, waiting for the settings screen to close.
    struct WaitingBidType {
        platform::WeakRef<engine::Human> human;
        engine::Human::BidTypeContinuation answer;
    };
    std::optional<WaitingBidType> waitingBidType_;
    SettingsLogic settings_{*this};
};

}  // namespace table
