#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/game_design.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/weak_ref.h"
#include "table/ui_manager_interfaces.h"

namespace platform {
class Button;
class GameObject;
class Toggle;
}  // namespace platform

namespace menus {

class DesignSelectorView;

// One match-score toggle and the score it stands for.
struct TupleMatchToggle {
    int value = 0;
    platform::WeakRef<platform::Toggle> toggle;
};

// The settings screen: the game options, sound, vibration, the hand layout, the table design,
// the seat names and the buttons to customization, statistics and the support mail. It holds
// no settings logic: the table's hub fills it, subscribes to it and decides what a change
// does. The screen itself hides the rule options while no regular game runs, and writes the
// save file when it closes.
class SettingsPanelControllerUI : public platform::Component, public table::ISettingsPanelView {
public:
    static constexpr const char* kContactSubject = "Contact Us";
    // Above the table's dialogs, below the confirmation, the rename dialog and the quit panel.
    static constexpr int kSortingOrder = 60;
    static constexpr int kMatchScores[3] = {250, 500, 750};

    // Scene data.
    std::vector<TupleMatchToggle> tupleMatchToggles;
    platform::WeakRef<platform::Toggle> blindNilToggle;
    platform::WeakRef<platform::Toggle> enableSoundsToggle;
    platform::WeakRef<platform::Toggle> enableMusicToggle;
    platform::WeakRef<platform::Toggle> enableHapticToggle;
    platform::WeakRef<platform::Toggle> confirmCardSelectionToggle;
    platform::WeakRef<platform::Toggle> slowCardAnimationToggle;
    platform::WeakRef<platform::Toggle> sandbagPenaltyToggle;
    platform::WeakRef<platform::Toggle> playedCardsToggle;
    platform::WeakRef<platform::Toggle> bidHintToggle;
    platform::WeakRef<platform::Toggle> playHintToggle;
    platform::WeakRef<platform::Toggle> straightToggle;
    platform::WeakRef<platform::Toggle> fanToggle;
    platform::WeakRef<platform::GameObject> rulesPanel;
    platform::WeakRef<platform::GameObject> statisticsPanel;
    platform::WeakRef<platform::GameObject> container;
    platform::WeakRef<platform::Button> contactUs;
    platform::WeakRef<DesignSelectorView> designSelector;
    std::vector<platform::WeakRef<platform::GameObject>> mainSettings;
    // The buttons the scene wires: close, customization, statistics.
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> customizationButton;
    platform::WeakRef<platform::Button> statisticsButton;
    platform::WeakRef<platform::Button> rulesButton;
    // Where the seat names panel sits, and where later rows go.
    platform::WeakRef<platform::GameObject> namesSlot;
    platform::WeakRef<platform::GameObject> content;
    // Shown in the rules' place while they are hidden.
    platform::WeakRef<platform::GameObject> rulesNote;
    // The design row, hidden while there is only one design to choose.
    platform::WeakRef<platform::GameObject> designRow;

    // Whether a regular game (not the tutorial) is running; empty: the game facade's answer.
    std::function<bool()> isRegularGame;

    // table::ISettingsPanelView.
    platform::GameObject* PanelObject() override;
    void SetBlockFormationToggles(bool block) override;
    void ClearAllListeners() override;
    platform::Event<foundation::GameDesign>& onDesignSelected() override { return designChanged_; }
    void ApplySettigs(const engine::GameplaySettings& settings) override;
    void SubscribeOn(table::SettingsSwitch which, BoolHandler handler) override;
    void SetSwitchValue(table::SettingsSwitch which, bool value) override;
    void SubscribeOnMatchScoreToggles(std::function<void(int)> handler) override;
    void SetMatchScoresValue(int value) override;
    void InitDesignSelector(const std::vector<foundation::GameDesign>& togglesToRemove) override;
    void ActivateSelectorItem(foundation::GameDesign design) override;

    void SubscribeOnDesignChanged(std::function<void(foundation::GameDesign)> handler);

    void ShowRulesPanel();
    void HideRulesPanel();
    void ShowStatisticsPanel();
    void HideStatisticsPanel();
    // Puts `panel` (the seat names panel) in its place on the screen.
    void AttachNamesPanel(platform::GameObject* panel);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The screen under `canvasRoot`, inactive.
    static SettingsPanelControllerUI* Create(platform::GameObject* canvasRoot);

private:
    void Subscribe(platform::Toggle* toggle, BoolHandler handler);
    static void Set(platform::Toggle* toggle, bool value);

    // Every handler added through the Subscribe operations, to take them off again.
    std::vector<platform::Subscription> handlers_;
    platform::Event<foundation::GameDesign> designChanged_;
    platform::Subscription designForward_;
};

}  // namespace menus
