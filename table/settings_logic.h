#pragma once

#include <functional>

#include "foundation/game_design.h"
#include "platform/event.h"
#include "platform/weak_ref.h"

namespace engine {
class Human;
class SpadesSettings;
}  // namespace engine

namespace table {

class ISettingsPanelView;
class UIManager;
enum class NewGameReason;

// What a change on the table's settings screen does. The screen only shows the options and
// reports the player's changes; the hub adds these handlers to it when the scene starts. Most
// changes apply at once. Blind nil, match score and sandbag penalty change the rules: they ask
// on the hub's confirmation panel first and restart the game on yes. Another table design asks
// on its own window and loads that design's scene.
class SettingsLogic {
public:
    // The handlers' analytics events (the formation event's two c's are Cyrillic es).
    static constexpr const char* kBlindNilEvent = "setting_blind_nil";
    static constexpr const char* kFormationEvent =
        "\xD1\x81"
        "hange_\xD1\x81"
        "ard_formation";
    static constexpr const char* kMatchScoreEvent = "change_match_score";
    static constexpr const char* kSandbagEvent = "setting_sandbag_penalty";

    // The panels, the screen and the restart are the hub's scene data, read when a handler runs.
    explicit SettingsLogic(UIManager& hub);

    // Handed in by the scene. South's seat, whose hand, play area and hint follow the options;
    // none: only the options change.
    platform::WeakRef<engine::Human> human;
    // Stores another table design and loads its scene; empty: the design stays.
    std::function<void(foundation::GameDesign)> changeDesign;

    // As the hub is created: the design selection is listened to and the selector set up.
    void InitDesignSelection();
    // As the hub starts, after every object of the scene is created: the screen is filled
    // from the stored options and the score button shows the match score before the handlers
    // go in, so the stored options raise no question and no event.
    void Start();
    // As the hub goes: the design selection and every handler on the screen are removed.
    void OnDestroy();

    void OnDesignChangedSettings(foundation::GameDesign design);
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

private:
    ISettingsPanelView* View() const;
    void SubscribeSettingsHandlers();
    void ReloadGame();
    // Opens the rule-change question with these answers; false when there is no panel.
    bool AskNewGame(NewGameReason reason, std::function<void()> yes, std::function<void()> no);
    void CloseNewGamePanel();
    // A rule switch that takes a new game: yes logs `event` with the value, stores the rule
    // with `store`, shows it with `show` and reloads; no shows the switch as it was.
    void AskRuleSwitch(bool value, const char* event, void (engine::SpadesSettings::*store)(bool),
                       void (ISettingsPanelView::*show)(bool));

    UIManager& hub_;
    platform::Subscription designSubscription_;
};

}  // namespace table
