#pragma once

#include <functional>
#include <string>

#include "foundation/game_design.h"
#include "platform/event.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace table {

// What the UI hub relies on of the screens and services that join the table later. Each is
// observed (owned by its own scene object or service); a hub without one skips its calls.

// The settings screen view.
class ISettingsPanelView {
public:
    virtual ~ISettingsPanelView() = default;
    // The object the hub switches on and off.
    virtual platform::GameObject* PanelObject() = 0;
    // true makes the straight and fan layout toggles not interactive.
    virtual void SetBlockFormationToggles(bool state) = 0;
    // Drops every handler the table added to the view.
    virtual void ClearAllListeners() = 0;
    // Raised when the player picks a table design.
    virtual platform::Event<foundation::GameDesign>& onDesignSelected() = 0;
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
    // Asks the player to confirm switching to `design`.
    virtual void Ask(foundation::GameDesign design) = 0;
};

// The played-cards panel and its button.
class IPlayedCardPanel {
public:
    virtual ~IPlayedCardPanel() = default;
    virtual void SetCanActivateButton(bool value) = 0;
    virtual void ShowPlayedCardsButton(bool show) = 0;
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
