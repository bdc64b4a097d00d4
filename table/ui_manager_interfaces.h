#pragma once

#include <functional>
#include <string>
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

    virtual void SubscribeOnBlindNilChanged(BoolHandler /*handler*/) {}
    virtual void SubscribeOnSoundsChanged(BoolHandler /*handler*/) {}
    // true: fan layout.
    virtual void SubscribeOnCardFormation(BoolHandler /*handler*/) {}
    virtual void SubscribeOnMusicChanged(BoolHandler /*handler*/) {}
    virtual void SubscribeOnHapticChanged(BoolHandler /*handler*/) {}
    virtual void SubscribeOnConfirmCardSelectionChanged(BoolHandler /*handler*/) {}
    virtual void SubscribeOnSlowCardAnimChanged(BoolHandler /*handler*/) {}
    // Called with a match-score toggle's score on every change of that toggle, on or off.
    virtual void SubscribeOnMatchScoreToggles(std::function<void(int)> /*handler*/) {}
    virtual void SubscribeOnSandbagPenaltyChanged(BoolHandler /*handler*/) {}
    virtual void SubscribeOnPlayedCardsChanged(BoolHandler /*handler*/) {}
    virtual void SubscribeOnBidHintChanged(BoolHandler /*handler*/) {}
    virtual void SubscribeOnPlayHintChanged(BoolHandler /*handler*/) {}

    virtual void SetBlindNilValue(bool /*value*/) {}
    virtual void SetSandbagPenaltyValue(bool /*value*/) {}
    // Turns on the match-score toggle of `value`; a score no toggle carries changes nothing.
    virtual void SetMatchScoresValue(int /*value*/) {}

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
