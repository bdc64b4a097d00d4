#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/bid_type.h"
#include "engine/human.h"
#include "engine/player.h"
#include "engine/spades.h"
#include "foundation/game_design.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/table_hooks.h"
#include "table/ui_manager_interfaces.h"

namespace engine {
class SpadesSettings;
}  // namespace engine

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
// a button is pressed. It also forwards the score history, locks the hand-layout toggles,
// answers the rate request, shares a screenshot after a game and opens the quit panel on the
// back key.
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
    // Abandons the running game and starts a new one with the options as stored; empty: the
    // game facade's ReloadGame.
    std::function<void()> reloadGame;

    // The settings handlers' analytics events (the formation event's two c's are Cyrillic es).
    static constexpr const char* kBlindNilEvent = "setting_blind_nil";
    static constexpr const char* kFormationEvent =
        "\xD1\x81"
        "hange_\xD1\x81"
        "ard_formation";
    static constexpr const char* kMatchScoreEvent = "change_match_score";
    static constexpr const char* kSandbagEvent = "setting_sandbag_penalty";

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
    void ShowSelectBidTypePanel(engine::Human* human, engine::Human::BidTypeContinuation answer);
    void OnEditName(engine::Player* sender, const engine::EditNameEventArgs& args);
    void SetBlockFormationToggles(bool state);
    void OnDesignChangedSettings(foundation::GameDesign design);

    // What a change on the settings screen does.
    void OnBlindNilChanged(bool value);
    void OnSoundsChanged(bool value);
    void OnCardFormation(bool fan);
    void OnMusicChanged(bool value);
    void OnHapticChanged(bool value);
    void OnConfirmCardSelectionChanged(bool value);
    void OnSlowCardAnimChanged(bool value);
    void OnMatchScoreToggles(int score);
    // The score display's new-game button: after a yes, the same restart as a rule change.
    void OnNewGameButton();
    void OnSandbagPenaltyChanged(bool value);
    void OnPlayedCardsChanged(bool value);
    void OnBidHintChanged(bool value);
    void OnPlayHintChanged(bool value);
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

    // The hub of the loaded table, or null.
    static UIManager* Current();

private:
    bool IsTutorial() const;
    void ShowWinLosePanel(engine::Spades::Data* data, engine::Spades::DoneCallback done);
    platform::Routine ShowRateAfterIntro();
    void SubscribeRateRequest();
    void SubscribeFormationLock();
    void InitDesignSelection();
    void SubscribeSettingsHandlers();
    void ReloadGame();
    // The back key: closes the top-most of the settings screens, else opens the quit panel.
    void OnBackKey();
    // Opens the rule-change question with these answers; false when there is no panel.
    bool AskNewGame(std::function<void()> yes, std::function<void()> no);
    void CloseNewGamePanel();
    // A rule switch that takes a new game: yes logs `event` with the value, stores the rule
    // with `store`, shows it with `show` and reloads; no shows the switch as it was.
    void AskRuleSwitch(bool value, const char* event, void (engine::SpadesSettings::*store)(bool),
                       void (ISettingsPanelView::*show)(bool));

    void OnBidTypeSelectionPanelHiddingFinished();
    void OnBidPanelHiddingFinished();
    void OnTurorialBidPanelHiddingFinished();
    void EndHandPanelHiddingFinished();
    void OnWinLosePanelHidingFinished();
    void OnPlayerNameChangePanelHidingFinished();

    std::vector<platform::Subscription> engineSubscriptions_;
    platform::Subscription rateSubscription_;
    platform::Subscription formationSubscription_;
    platform::Subscription designSubscription_;
    bool ownsCheering_ = false;
};

}  // namespace table
