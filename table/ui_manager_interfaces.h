#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/game_design.h"
#include "platform/event.h"
#include "platform/routine.h"

namespace engine {
struct GameplaySettings;
}  // namespace engine

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// What the UI hub relies on of the screens and services that join the table later. Each is
// observed (owned by its own scene object or service); a hub without one skips its calls.

// The settings screen's on/off switches, in the order the stored options fill them.
enum class SettingsSwitch {
    BlindNil,
    Sounds,
    Music,
    Haptic,
    SlowCardAnim,
    ConfirmCardSelection,
    CardFormation,  // on: fan layout, off: straight
    SandbagPenalty,
    PlayedCards,
    BidHint,
    PlayHint,
};

// The settings screen view. It only shows the options and reports the player's changes; the
// hub decides what a change does. Setting a toggle through a setter reports the change like a
// tap does, but only when the value really changes.
class ISettingsPanelView {
public:
    using BoolHandler = std::function<void(bool)>;

    virtual ~ISettingsPanelView() = default;
    // The object the hub switches on and off.
    virtual platform::GameObject* PanelObject() = 0;
    // true makes the straight and fan layout toggles not interactive.
    virtual void SetBlockFormationToggles(bool state) = 0;
    // Drops every handler the table added to the view.
    virtual void ClearAllListeners() = 0;
    // Raised when the player picks a table design.
    virtual platform::Event<foundation::GameDesign>& onDesignSelected() = 0;

    // Fills every toggle from the stored settings.
    virtual void ApplySettigs(const engine::GameplaySettings& /*settings*/) {}

    // Adds a handler of one switch's changes; it receives the switch's new on/off value.
    virtual void SubscribeOn(SettingsSwitch /*which*/, BoolHandler /*handler*/) {}
    // Sets one switch.
    virtual void SetSwitchValue(SettingsSwitch /*which*/, bool /*value*/) {}
    // Called with a match-score toggle's score on every change of that toggle, on or off.
    virtual void SubscribeOnMatchScoreToggles(std::function<void(int)> /*handler*/) {}
    // Turns on the match-score toggle of `value`; a score no toggle carries changes nothing.
    virtual void SetMatchScoresValue(int /*value*/) {}

    // The switches' operations by name.
    void SubscribeOnBlindNilChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::BlindNil, std::move(h));
    }
    void SubscribeOnSoundsChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::Sounds, std::move(h));
    }
    void SubscribeOnCardFormation(BoolHandler h) {
        SubscribeOn(SettingsSwitch::CardFormation, std::move(h));
    }
    void SubscribeOnMusicChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::Music, std::move(h));
    }
    void SubscribeOnHapticChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::Haptic, std::move(h));
    }
    void SubscribeOnConfirmCardSelectionChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::ConfirmCardSelection, std::move(h));
    }
    void SubscribeOnSlowCardAnimChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::SlowCardAnim, std::move(h));
    }
    void SubscribeOnSandbagPenaltyChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::SandbagPenalty, std::move(h));
    }
    void SubscribeOnPlayedCardsChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::PlayedCards, std::move(h));
    }
    void SubscribeOnBidHintChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::BidHint, std::move(h));
    }
    void SubscribeOnPlayHintChanged(BoolHandler h) {
        SubscribeOn(SettingsSwitch::PlayHint, std::move(h));
    }

    void SetBlindNilValue(bool v) { SetSwitchValue(SettingsSwitch::BlindNil, v); }
    void SetSoundsEnabledValue(bool v) { SetSwitchValue(SettingsSwitch::Sounds, v); }
    void SetMusicEnabledValue(bool v) { SetSwitchValue(SettingsSwitch::Music, v); }
    void SetHapticEnabledValue(bool v) { SetSwitchValue(SettingsSwitch::Haptic, v); }
    void SetSlowCardAnimationValue(bool v) { SetSwitchValue(SettingsSwitch::SlowCardAnim, v); }
    void SetConfirmCardSelectionValue(bool v) {
        SetSwitchValue(SettingsSwitch::ConfirmCardSelection, v);
    }
    void SetSandbagPenaltyValue(bool v) { SetSwitchValue(SettingsSwitch::SandbagPenalty, v); }
    void SetPlayedCardsValue(bool v) { SetSwitchValue(SettingsSwitch::PlayedCards, v); }
    void SetBidHintValue(bool v) { SetSwitchValue(SettingsSwitch::BidHint, v); }
    void SetPlayHintValue(bool v) { SetSwitchValue(SettingsSwitch::PlayHint, v); }
    // The straight toggle goes to the opposite first, then the fan toggle to `fan`.
    void SetCardFormation(bool fan) { SetSwitchValue(SettingsSwitch::CardFormation, fan); }

    // Takes the designs listed out of the selector, then readies it.
    virtual void InitDesignSelector(const std::vector<foundation::GameDesign>& /*remove*/) {}
    // Turns on the selector's toggle of `design`.
    virtual void ActivateSelectorItem(foundation::GameDesign /*design*/) {}
};

// The yes/no question before a rule change restarts the game; shown by switching its object
// on, answered through the callbacks stored last.
// What a new game is asked for: a rule that takes effect only from a new game, or the player's
// own New Game.
enum class NewGameReason { RuleChange, Restart };

class INewGamePanel {
public:
    virtual ~INewGamePanel() = default;
    virtual platform::GameObject* PanelObject() = 0;
    // Words the question for `reason` and replaces both stored callbacks.
    virtual void SetCallbacks(NewGameReason reason, std::function<void()> onYesClick,
                              std::function<void()> onNoClick) = 0;
    // Answers no (the back key while the question is open).
    virtual void NoClick() = 0;
};

// The customization screen.
class ICustomizationPanel {
public:
    virtual ~ICustomizationPanel() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The rate dialog.
class IRateController {
public:
    virtual ~IRateController() = default;
    virtual bool IsAbleShowRateDialog() = 0;
    virtual void ShowRateWindow() = 0;
};

// The confirmation of a table design change.
class IChangeDesignWindow {
public:
    virtual ~IChangeDesignWindow() = default;
    // The window's object, switched on before it shows.
    virtual platform::GameObject* PanelObject() = 0;
    // The player's answer: true changes the design.
    virtual void SubscribeOnSelection(std::function<void(bool)> callback) = 0;
    virtual void UnsubscribeFromSelection() = 0;
    // Runs once the window's hide has finished (until unsubscribed).
    virtual void SubscribeOnHidingFinished(std::function<void()> callback) = 0;
    virtual void UnsubscribeFromHidingFinished() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The played-cards panel and its button.
class IPlayedCardPanel {
public:
    virtual ~IPlayedCardPanel() = default;
    virtual void SetCanActivateButton(bool value) = 0;
    virtual void ShowPlayedCardsButton(bool show) = 0;
    // The played-cards option changed: the button shows only when `show` and the panel's own
    // rules allow it.
    virtual void TryShowPlayedCardsButton(bool /*show*/) {}
};

// Screenshots and the share sheet.
class IShareService {
public:
    virtual ~IShareService() = default;
    // A routine that saves the screen as a new PNG file at the end of the frame and reports
    // the file's path (empty when it failed).
    virtual platform::Routine CaptureScreenshot(std::function<void(std::string)> onPath) = 0;
    // Opens the share sheet with a title, a text and one attached file.
    virtual void Share(const std::string& title, const std::string& text,
                       const std::string& filePath) = 0;
    // The link to the game's page appended to the share texts.
    virtual std::string StoreLink() = 0;
};

}  // namespace table
