#pragma once

#include <functional>

#include "foundation/fade_in_out_panel.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/ui_manager_interfaces.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace menus {

// Asks the player to confirm switching the table design: change reports true, cancel false.
class ChangeDesignWindow : public foundation::FadeInOutPanel, public table::IChangeDesignWindow {
public:
    static constexpr const char* kTitle = "Change the table?";
    static constexpr const char* kMessage = "The table switches to the new design.";
    static constexpr int kSortingOrder = 80;

    platform::SceneEvent<bool> selectEvent;
    platform::WeakRef<platform::Button> changeButton;
    platform::WeakRef<platform::Button> cancelButton;

    void OnChangeButtonClicked();
    void OnCancelButtonClicked();

    // table::IChangeDesignWindow.
    platform::GameObject* PanelObject() override;
    void SubscribeOnSelection(std::function<void(bool)> callback) override;
    void UnsubscribeFromSelection() override;
    void SubscribeOnHidingFinished(std::function<void()> callback) override;
    void UnsubscribeFromHidingFinished() override;
    void Show() override;
    void Hide() override;

    // The window under `canvasRoot`, inactive, its buttons wired.
    static ChangeDesignWindow* Create(platform::GameObject* canvasRoot);
};

}  // namespace menus
