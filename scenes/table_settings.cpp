#include <functional>
#include <utility>

#include "engine/human.h"
#include "engine/spades.h"
#include "foundation/event_button_id.h"
#include "foundation/game_manager.h"
#include "foundation/save_manager.h"
#include "menus/change_design_window.h"
#include "menus/league_menu.h"
#include "menus/new_game_bil_controller_ui.h"
#include "menus/rules_panel.h"
#include "menus/settings_button.h"
#include "menus/settings_panel_controller_ui.h"
#include "menus/statistics_panel.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"
#include "platform/weak_ref.h"
#include "scenes/table_scene_parts.h"
#include "services/ads_provider.h"
#include "services/button_event.h"
#include "services/toggle_event.h"
#include "table/player_names_info_panel_controller_ui.h"
#include "table/scores_button_controller.h"
#include "table/ui_manager.h"

namespace scenes {

namespace {

using foundation::EventButtonId;
using platform::GameObject;

// Scene wiring of a button to the hub.
void OnClick(platform::Button* button, std::function<void()> action) {
    // A screen that lacks this button is accepted: nothing is wired and the build goes on.
    if (button != nullptr) button->onClick().AddPersistentListener(std::move(action));
}

void ReportTaps(platform::Button* button, EventButtonId id) {
    // The reporter sits on the button's own object, so it lives and dies with the button and is
    // independent of the click action wired elsewhere.
    if (button != nullptr) button->gameObject()->AddComponent<services::ButtonEvent>(id, button);
}

void ReportChanges(platform::Toggle* toggle, EventButtonId id) {
    if (toggle != nullptr) toggle->gameObject()->AddComponent<services::ToggleEvent>(id, toggle);
}

}  // namespace

void InstallSettings(TableSceneParts& parts) {
    platform::Engine::BuildScope scope;
    if (parts.ui.canvas == nullptr || parts.ui.hub == nullptr) return;
    GameObject* root = parts.ui.canvas->gameObject();
    table::UIManager* hub = parts.ui.hub;
    platform::WeakRef<table::UIManager> weakHub(hub);

    // The gear sits on the table next to the score display, under every dialog.
    platform::Button* gear = menus::SettingsButton::Create(root);
    if (parts.ui.scoreButton != nullptr)
        gear->gameObject()->SetSiblingIndex(parts.ui.scoreButton->gameObject()->GetSiblingIndex() +
                                            1);

    menus::SettingsPanelControllerUI* settings = menus::SettingsPanelControllerUI::Create(root);
    menus::StatisticsPanel* statistics = menus::StatisticsPanel::Create(root);
    menus::RulesPanel* rules = menus::RulesPanel::Create(root);
    KeepClearOfBanner(settings->PanelObject());
    KeepClearOfBanner(statistics->gameObject());
    KeepClearOfBanner(rules->gameObject());
    menus::NewGameBilControllerUI* confirmation = menus::NewGameBilControllerUI::Create(root);
    menus::ChangeDesignWindow* designWindow = menus::ChangeDesignWindow::Create(root);
    KeepClearOfBanner(confirmation->gameObject());
    KeepClearOfBanner(designWindow->gameObject());
    menus::LeagueMenu* startMenu = menus::LeagueMenu::Create(root, parts.spades);
    KeepClearOfBanner(startMenu->gameObject());
    settings->statisticsPanel = statistics->gameObject();
    settings->rulesPanel = rules->gameObject();

    // The seat names live on the settings screen; the holder they waited in goes.
    if (parts.ui.namesPanel != nullptr) {
        GameObject* names = parts.ui.namesPanel->gameObject();
        GameObject* holder = names->parent();
        settings->AttachNamesPanel(names);
        if (holder != nullptr && holder != root && holder->name() == "NamesPanelHolder")
            platform::Object::Destroy(holder);
    }

    hub->settingsPanelController = settings;
    hub->newGameBilPanel = confirmation;
    hub->changeDesignWindow = designWindow;
    // What a settings change reaches beyond the table: South's seat, the restart of this
    // table's game, and the shell that switches designs (looked up when asked: a reloaded
    // table's own copy of the shell gives way to the one kept).
    table::SettingsLogic& logic = hub->Settings();
    logic.human = dynamic_cast<engine::Human*>(parts.seats[0]);
    platform::WeakRef<engine::Spades> game(parts.spades);
    hub->reloadGame = [game] {
        if (engine::Spades* spades = game.Get()) spades->ReloadGame();
    };
    logic.changeDesign = [](foundation::GameDesign design) {
        if (foundation::GameManager* shell = foundation::GameManager::Existing())
            shell->ChangeDesign(design);
    };

    if (parts.ui.scoreButton != nullptr)
        OnClick(parts.ui.scoreButton->newGameButton.Get(), [weakHub] {
            if (table::UIManager* h = weakHub.Get()) h->Settings().OnNewGameButton();
        });
    OnClick(gear, [weakHub] {
        if (table::UIManager* h = weakHub.Get()) h->ShowSettingsPanel();
    });
    OnClick(settings->closeButton.Get(), [weakHub] {
        if (table::UIManager* h = weakHub.Get()) h->HideSettingsPanel();
    });
    // The customization screen takes the settings screen's place rather than opening under it.
    OnClick(settings->customizationButton.Get(), [weakHub] {
        table::UIManager* h = weakHub.Get();
        if (h == nullptr) return;
        h->HideSettingsPanel();
        h->ShowCustomizationPanel();
    });
    platform::WeakRef<menus::SettingsPanelControllerUI> weakSettings(settings);
    OnClick(settings->statisticsButton.Get(), [weakSettings] {
        if (menus::SettingsPanelControllerUI* s = weakSettings.Get()) s->ShowStatisticsPanel();
    });
    OnClick(statistics->closeButton.Get(), [weakSettings] {
        if (menus::SettingsPanelControllerUI* s = weakSettings.Get()) s->HideStatisticsPanel();
    });
    OnClick(settings->rulesButton.Get(), [weakSettings] {
        if (menus::SettingsPanelControllerUI* s = weakSettings.Get()) s->ShowRulesPanel();
    });
    OnClick(rules->closeButton.Get(), [weakSettings] {
        if (menus::SettingsPanelControllerUI* s = weakSettings.Get()) s->HideRulesPanel();
    });

    statistics->runRewarded = [](int sourceID, std::function<void()> onCompleted) {
        services::AdsProvider::RunRewarded(sourceID, std::move(onCompleted));
    };
    statistics->saveGame = [] {
        if (foundation::SaveManager* save = foundation::SaveManager::Existing()) save->Save();
    };

    // The settings controls that report their use.
    ReportTaps(settings->statisticsButton.Get(), EventButtonId::Statistics);
    ReportTaps(settings->rulesButton.Get(), EventButtonId::Rules);
    ReportTaps(settings->contactUs.Get(), EventButtonId::ContactUs);
    ReportChanges(settings->slowCardAnimationToggle.Get(), EventButtonId::SlowCardAnimation);
    ReportChanges(settings->confirmCardSelectionToggle.Get(), EventButtonId::ConfirmCardSelection);
    ReportChanges(settings->playedCardsToggle.Get(), EventButtonId::PlayedCards);
    ReportChanges(settings->bidHintToggle.Get(), EventButtonId::BiddingHint);
    ReportChanges(settings->playHintToggle.Get(), EventButtonId::PlayingHint);

    // The application shell of the table shows the start menu on the first table load. A
    // shell kept from an earlier load has had its start; a new one may not have woken yet.
    foundation::GameManager* shell = platform::FindObjectOfType<foundation::GameManager>();
    if (shell == nullptr) shell = foundation::GameManager::Existing();
    if (shell != nullptr && shell->leagueMenu() == nullptr) shell->SetLeagueMenu(startMenu);

    parts.settingsView = settings;
    parts.contactButton = settings->contactUs.Get();
    parts.settingsContent = settings->content.Get();
}

}  // namespace scenes
