#pragma once

#include <string>

#include "menus/modification_panel_controller_ui.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/ui/toggle.h"
#include "platform/weak_ref.h"
#include "table/ui_manager_interfaces.h"

namespace menus {

class ModificationsManager;

// The customization screen: a grid per collection, tabs that switch between the table,
// card-face and card-back grids (and the music grid, wired by the scene), and the avatar grid
// opened from the seats' avatar icons.
class CustomizationPanelControllerUI : public platform::Component,
                                       public table::ICustomizationPanel {
public:
    // Scene data.
    platform::WeakRef<platform::Toggle> backgroundToggle;
    platform::WeakRef<platform::Toggle> cardFrontToggle;
    platform::WeakRef<platform::Toggle> cardBackToggle;
    platform::WeakRef<platform::Toggle> musicToggle;  // optional
    platform::WeakRef<platform::GameObject> selectionPanel;
    platform::WeakRef<ModificationPanelControllerUI> tablePanel;
    platform::WeakRef<ModificationPanelControllerUI> cardFrontPanel;
    platform::WeakRef<ModificationPanelControllerUI> cardBackPanel;
    platform::WeakRef<ModificationPanelControllerUI> musicPanel;
    platform::WeakRef<ModificationPanelControllerUI> avatarPanel;

    // Builds the five grids from the manager's collections (once; later calls do nothing).
    void InitModifications(ModificationsManager* manager);

    void Show() override;
    void Hide() override;
    // Refreshes and shows the avatar grid, without the tabs.
    void ShowAvatar();
    // The tabs on, every tab grid off.
    void OpenMainPanel();

    ModificationPanelControllerUI* current() const { return current_.Get(); }
    const std::string& lastTitle() const { return _lastTitle; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowGrid(ModificationPanelControllerUI* grid);
    void OnTab(ModificationPanelControllerUI* grid, bool on);
    void Listen(platform::Toggle* toggle, ModificationPanelControllerUI* grid);

    platform::WeakRef<ModificationPanelControllerUI> current_;
    std::string _lastTitle;
    bool initialized_ = false;
    std::vector<platform::Subscription> tabHandlers_;
};

}  // namespace menus
