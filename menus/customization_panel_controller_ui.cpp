/*
 * Switches the customization screen between grids: four belong to tabs, the avatar grid is opened
 * by ShowAvatar. InitModifications fills the grids from the manager's collections. While the
 * screen is enabled, tab changes go through OnTab to ShowGrid, which logs the opening, hides the
 * grid in current_ and shows the new one. current_ and _lastTitle outlive a disable, so OnEnable
 * can replace the grid shown before.
 */
#include "menus/customization_panel_controller_ui.h"

#include "foundation/game_events_logger.h"
#include "foundation/sound_manager.h"
#include "menus/modifications_manager.h"

namespace menus {

void CustomizationPanelControllerUI::InitModifications(ModificationsManager* manager) {
    // The grids are built once per scene, whoever asks first.
    if (manager == nullptr || initialized_) return;
    // Set only after the null check, so a call without a manager does not use up the one build and
    // a later call can still do it.
    initialized_ = true;
    if (auto* grid = tablePanel.Get()) grid->Init(manager->TableCollection(), manager);
    if (auto* grid = cardFrontPanel.Get()) grid->Init(manager->FrontsCardCollection(), manager);
    if (auto* grid = cardBackPanel.Get()) grid->Init(manager->CardBackCollection(), manager);
    if (auto* grid = musicPanel.Get()) grid->Init(manager->MusicCollection(), manager);
    if (auto* grid = avatarPanel.Get()) grid->Init(manager->AvatarModification(), manager);
}

void CustomizationPanelControllerUI::Show() {
    // Over whatever screen opened it.
    gameObject()->SetAsLastSibling();
    gameObject()->SetActive(true);
}

void CustomizationPanelControllerUI::Hide() {
    gameObject()->SetActive(false);
}

void CustomizationPanelControllerUI::Listen(platform::Toggle* toggle,
                                            ModificationPanelControllerUI* grid) {
    if (toggle == nullptr || grid == nullptr) return;
    platform::WeakRef<ModificationPanelControllerUI> weak(grid);
    // The grid is held weakly because it may be destroyed before the toggle's handler is dropped;
    // the handler then does nothing.
    tabHandlers_.push_back(toggle->onValueChanged().Subscribe([this, weak](bool on) {
        if (ModificationPanelControllerUI* g = weak.Get()) OnTab(g, on);
    }));
}

void CustomizationPanelControllerUI::OnEnable() {
    // Subscribed on every enable and dropped on every disable, so each toggle has one handler
    // however often the screen is opened.
    Listen(backgroundToggle.Get(), tablePanel.Get());
    Listen(cardFrontToggle.Get(), cardFrontPanel.Get());
    Listen(cardBackToggle.Get(), cardBackPanel.Get());
    Listen(musicToggle.Get(), musicPanel.Get());
    if (platform::GameObject* area = selectionPanel.Get()) area->SetActive(true);
    // Coming back, the tab that is on shows its grid again, unlogged: opening the screen is not
    // choosing a tab, and a tab that is already on cannot be tapped on again.
    const std::pair<platform::Toggle*, ModificationPanelControllerUI*> tabs[] = {
        {backgroundToggle.Get(), tablePanel.Get()},
        {cardFrontToggle.Get(), cardFrontPanel.Get()},
        {cardBackToggle.Get(), cardBackPanel.Get()},
        {musicToggle.Get(), musicPanel.Get()},
    };
    for (const auto& [toggle, grid] : tabs) {
        if (toggle == nullptr || grid == nullptr || !toggle->isOn()) continue;
        // The grid shown before (the avatar grid keeps its state while the screen is away)
        // gives way, or it lies over the tabs and takes their taps.
        if (ModificationPanelControllerUI* previous = current_.Get();
            previous != nullptr && previous != grid)
            previous->gameObject()->SetActive(false);
        // Set here rather than through ShowGrid, which would log an opening and change _lastTitle.
        current_ = grid;
        grid->gameObject()->SetActive(true);
        grid->ActivatePreviews();
        // The first tab found on wins, so at most one grid is restored.
        break;
    }
}

void CustomizationPanelControllerUI::OnDisable() {
    for (auto* grid :
         {tablePanel.Get(), cardFrontPanel.Get(), cardBackPanel.Get(), musicPanel.Get()})
        if (grid != nullptr) grid->gameObject()->SetActive(false);
    // Without this the next OnEnable would add a second set of handlers beside the old ones.
    tabHandlers_.clear();
}

void CustomizationPanelControllerUI::OnTab(ModificationPanelControllerUI* grid, bool on) {
    // A toggle also reports being switched off, which is ignored here. A grid whose title was the
    // last one logged is skipped too, with no log entry and no click sound.
    if (!on || grid->titleEventOpened == _lastTitle) return;
    ShowGrid(grid);
    foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::ButtonClick);
}

void CustomizationPanelControllerUI::ShowGrid(ModificationPanelControllerUI* grid) {
    if (grid == nullptr) return;
    foundation::GameEventsLogger::LogEvent(grid->titleEventOpened);
    // ShowAvatar comes through here as well, so afterwards the last title is the avatar grid's and
    // a tap on the tab used before it passes the check in OnTab.
    _lastTitle = grid->titleEventOpened;
    if (ModificationPanelControllerUI* previous = current_.Get();
        previous != nullptr && previous != grid)
        previous->gameObject()->SetActive(false);
    current_ = grid;
    grid->gameObject()->SetActive(true);
    grid->ActivatePreviews();
}

void CustomizationPanelControllerUI::ShowAvatar() {
    ModificationPanelControllerUI* grid = avatarPanel.Get();
    if (grid != nullptr) grid->StatesUpdate();
    // Show must come before the two steps below: activating the screen can run OnEnable, which
    // turns the selection area on and may bring back a tab's grid. ShowGrid then replaces that
    // grid, and the area is switched off last.
    Show();
    ShowGrid(grid);
    if (platform::GameObject* area = selectionPanel.Get()) area->SetActive(false);
}

void CustomizationPanelControllerUI::OpenMainPanel() {
    // Brings the selection area back after ShowAvatar hid it, and closes the four tab grids; the
    // avatar grid is not touched.
    if (platform::GameObject* area = selectionPanel.Get()) area->SetActive(true);
    for (auto* grid :
         {tablePanel.Get(), cardFrontPanel.Get(), cardBackPanel.Get(), musicPanel.Get()})
        if (grid != nullptr) grid->gameObject()->SetActive(false);
}

}  // namespace menus
