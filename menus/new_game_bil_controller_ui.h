#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/ui_manager_interfaces.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace menus {

// The yes/no question asked before a new game replaces the one in progress, after a rule change
// or the New Game button. It is shown and hidden by switching its object on and off; each
// answer runs the callback stored last.
class NewGameBilControllerUI : public platform::Component, public table::INewGamePanel {
public:
    static constexpr const char* kTitle = "Start a new game?";
    static constexpr const char* kRuleChangeMessage =
        "This rule applies from a new game. The game in progress will end.";
    static constexpr const char* kRestartMessage = "The game in progress will end.";
    // Above the settings screen, below the rename dialog and the quit panel.
    static constexpr int kSortingOrder = 80;

    platform::WeakRef<platform::Button> yesButton;
    platform::WeakRef<platform::Button> noButton;
    platform::WeakRef<platform::Text> messageText;

    void SetCallbacks(table::NewGameReason reason, std::function<void()> onYesClick,
                      std::function<void()> onNoClick) override;
    platform::GameObject* PanelObject() override { return gameObject(); }

    void YesClick();
    void NoClick() override;

    void OnEnable() override;
    void OnDisable() override;

    // The panel under `canvasRoot`, inactive.
    static NewGameBilControllerUI* Create(platform::GameObject* canvasRoot);

private:
    std::function<void()> onYesClick_;
    std::function<void()> onNoClick_;
    std::vector<platform::Subscription> clicks_;
};

}  // namespace menus
