// The settings screens as the table scene wires them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/human.h"
#include "engine/player.h"
#include "engine/playing_card_area_handler.h"
#include "engine/spades.h"
#include "engine/testing_data_folder.h"
#include "foundation/game_design.h"
#include "foundation/game_events_logger.h"
#include "foundation/singleton_base.h"
#include "menus/change_design_window.h"
#include "menus/customization_panel_controller_ui.h"
#include "menus/league_menu.h"
#include "menus/modification_panel_controller_ui.h"
#include "menus/modifications_manager.h"
#include "menus/new_game_bil_controller_ui.h"
#include "menus/rules_panel.h"
#include "menus/settings_button.h"
#include "menus/settings_panel_controller_ui.h"
#include "menus/statistics_panel.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_pump.h"
#include "platform/player_prefs.h"
#include "platform/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "scenes/table_scene.h"
#include "table/bid_type_selection_panel_controller_ui.h"
#include "table/change_player_name_controller_ui.h"
#include "table/player_names_info_panel_controller_ui.h"
#include "table/scores_button_controller.h"
#include "table/scores_panel_controller_ui.h"
#include "table/ui_manager.h"

namespace scenes {
namespace {

class TableSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        platform::EventSystem::Reset();
        platform::Input::Reset();
        pump_.Install();
        RegisterTableScene();
        platform::SceneManager::LoadScene(kTableSceneName);
        Frames(3);
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        platform::Input::Reset();
        foundation::SingletonBase::ResetFlags();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }
    static bool Tap(platform::Component* c) {
        return c != nullptr && platform::EventSystem::Tap(c->gameObject());
    }
    static table::UIManager* Hub() { return platform::FindObjectOfType<table::UIManager>(); }
    void Escape() {
        pump_.InjectKey(platform::KeyCode::Escape);
        Frames(1);
    }

    platform::InputPump pump_;

    // A fixture member, so it is destroyed after TearDown has emptied the engine.
    engine::TestingDataFolder folder_;
};

TEST_F(TableSettingsTest, TheGearOpensTheScreenWithTheNamesAndItsButtonsWork) {
    auto* view = platform::FindObjectOfType<menus::SettingsPanelControllerUI>(true);
    auto* hub = platform::FindObjectOfType<table::UIManager>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->settingsPanelController, view);
    EXPECT_FALSE(view->gameObject()->activeSelf());

    // The names panel moved onto the screen.
    auto* names = platform::FindObjectOfType<table::PlayerNamesInfoPanelControllerUI>(true);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->gameObject()->parent(), view->namesSlot.Get());

    platform::GameObject* gear = hub->gameObject()->parent()->Find(menus::SettingsButton::kName);
    ASSERT_NE(gear, nullptr);
    ASSERT_TRUE(platform::EventSystem::Tap(gear));
    EXPECT_TRUE(view->gameObject()->activeSelf());

    ASSERT_TRUE(Tap(view->statisticsButton.Get()));
    auto* statistics = platform::FindObjectOfType<menus::StatisticsPanel>(true);
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(statistics->closeButton.Get()));
    EXPECT_FALSE(statistics->gameObject()->activeSelf());

    // The rules open over the screen, are reported, and close again.
    foundation::GameEventsLogger::ClearLogged();
    ASSERT_TRUE(Tap(view->rulesButton.Get()));
    auto* rules = platform::FindObjectOfType<menus::RulesPanel>(true);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(view->rulesPanel.Get(), rules->gameObject());
    EXPECT_TRUE(rules->gameObject()->activeSelf());
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("setting_rules_opened"), 1);
    ASSERT_TRUE(Tap(rules->closeButton.Get()));
    EXPECT_FALSE(rules->gameObject()->activeSelf());

    ASSERT_TRUE(Tap(view->closeButton.Get()));
    EXPECT_FALSE(view->gameObject()->activeSelf());

    // The start menu waits hidden, with its play button where the autopilot finds it.
    auto* menu = platform::FindObjectOfType<menus::LeagueMenu>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->playButton->gameObject()->name(), menus::LeagueMenu::kPlayButtonName);
}

// Turning card confirmation off hides South's play area on this table.
TEST_F(TableSettingsTest, TurningCardConfirmationOffHidesSouthsPlayArea) {
    auto* south = platform::FindObjectOfType<engine::Human>();
    ASSERT_NE(south, nullptr);
    ASSERT_NE(south->playPoint, nullptr);
    south->EnablePlayPoint(true);
    ASSERT_TRUE(south->playPoint->IsShown());
    Hub()->Settings().OnConfirmCardSelectionChanged(false);
    EXPECT_FALSE(south->playPoint->IsShown());
}

// Confirming another table design hands it to the application shell, which stores it.
TEST_F(TableSettingsTest, ConfirmingAnotherDesignStoresIt) {
    auto* window = platform::FindObjectOfType<menus::ChangeDesignWindow>(true);
    ASSERT_NE(window, nullptr);
    Hub()->Settings().OnDesignChangedSettings(foundation::GameDesign::New);
    Frames(30);
    ASSERT_TRUE(Tap(window->changeButton.Get()));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("gametype", -1),
              static_cast<int>(foundation::GameDesign::New));
}

// A restart loads the table anew while the customization collections live on: the grids of the
// old table must leave nothing on them, so picking an item afterwards reaches live grids only.
TEST_F(TableSettingsTest, AfterRestartsTheCustomizationGridsListenOnlyFromTheNewTable) {
    menus::ModificationsManager* manager = menus::ModificationsManager::Existing();
    ASSERT_NE(manager, nullptr);
    platform::SceneEvent<int>& changed = manager->CardBackCollection().onCurrentChanged();
    const int listeners = changed.ListenerCount();
    for (int i = 0; i < 3; ++i) {
        platform::SceneManager::LoadScene(kTableSceneName);
        Frames(3);
    }
    ASSERT_EQ(menus::ModificationsManager::Existing(), manager) << "the collections live on";
    EXPECT_EQ(changed.ListenerCount(), listeners) << "the old tables' grids still listen";

    Hub()->ShowCustomizationPanel();
    Frames(2);
    auto* screen = platform::FindObjectOfType<menus::CustomizationPanelControllerUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Tap(screen->cardBackToggle.Get()));
    Frames(2);
    menus::ModificationPanelControllerUI* grid = screen->cardBackPanel.Get();
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(grid->cells().empty());
    menus::ModificationItemView* first = grid->cells().front().Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(platform::EventSystem::Tap(first->gameObject()));
    Frames(2);
    EXPECT_EQ(grid->currentCell(), first);
}

// The back key closes the screen or dialog opened last, as its own close button would; over the
// bare table it opens the quit panel, and a second press leaves that open.
TEST_F(TableSettingsTest, TheBackKeyClosesEachScreenAndOverTheTableOpensTheQuitPanel) {
    table::UIManager* hub = Hub();
    ASSERT_NE(hub, nullptr);
    auto* statistics = platform::FindObjectOfType<menus::StatisticsPanel>(true);
    auto* rename = hub->changePlayerNamePanelController.Get();
    ASSERT_NE(statistics, nullptr);
    ASSERT_NE(rename, nullptr);
    auto open = [](platform::GameObject* o) { return o != nullptr && o->activeInHierarchy(); };
    struct Screen {
        const char* name;
        std::function<void()> show;
        std::function<platform::GameObject*()> object;
    };
    const Screen screens[] = {
        {"settings", [hub] { hub->ShowSettingsPanel(); },
         [hub] { return hub->settingsPanelController->PanelObject(); }},
        {"customization", [hub] { hub->ShowCustomizationPanel(); },
         [] {
             auto* c = platform::FindObjectOfType<menus::CustomizationPanelControllerUI>(true);
             return c != nullptr ? c->gameObject() : nullptr;
         }},
        {"score sheet", [hub] { hub->ShowScoresPanel(); },
         [hub] {
             auto* sheet = hub->scoresPanelController.Get();
             return sheet != nullptr ? sheet->gameObject() : nullptr;
         }},
        {"rename",
         [] {
             engine::EditNameEventArgs request;
             request.CurrentName = "You";
             engine::Player::onEditName.Raise(nullptr, request);
         },
         [rename] { return rename->gameObject(); }},
        {"new-game question", [hub] { hub->Settings().OnNewGameButton(); },
         [hub] { return hub->newGameBilPanel->PanelObject(); }},
    };
    for (const Screen& screen : screens) {
        screen.show();
        Frames(40);  // shown and settled
        ASSERT_TRUE(open(screen.object())) << screen.name;
        Escape();
        Frames(40);  // a hide animation ends
        EXPECT_FALSE(open(screen.object())) << screen.name << " stayed open";
        EXPECT_FALSE(open(hub->quitPanel.Get())) << screen.name;
    }
    // Statistics over settings: the one on top goes first.
    hub->ShowSettingsPanel();
    Frames(2);
    auto* settings = platform::FindObjectOfType<menus::SettingsPanelControllerUI>(true);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(Tap(settings->statisticsButton.Get()));
    Frames(2);
    Escape();
    EXPECT_FALSE(statistics->gameObject()->activeSelf());
    EXPECT_TRUE(hub->IsSettingsPanelOpen());
    // The rules over settings likewise.
    ASSERT_TRUE(Tap(settings->rulesButton.Get()));
    Frames(2);
    ASSERT_TRUE(open(settings->rulesPanel.Get()));
    Escape();
    EXPECT_FALSE(open(settings->rulesPanel.Get())) << "the rules stayed open";
    EXPECT_TRUE(hub->IsSettingsPanelOpen());
    Escape();
    Frames(40);
    EXPECT_FALSE(hub->IsSettingsPanelOpen());

    Escape();
    EXPECT_TRUE(open(hub->quitPanel.Get()));
    Escape();
    EXPECT_TRUE(open(hub->quitPanel.Get())) << "a second press leaves it open";
}

// The score display's New Game asks first; no keeps the game, yes restarts it as a rule change
// does.
TEST_F(TableSettingsTest, NewGameOnTheScoreDisplayAsksAndRestartsOnYes) {
    table::UIManager* hub = Hub();
    auto* scores = platform::FindObjectOfType<table::ScoresButtonController>(true);
    ASSERT_NE(scores, nullptr);
    platform::Button* newGame = scores->newGameButton.Get();
    ASSERT_NE(newGame, nullptr);
    auto* question = static_cast<menus::NewGameBilControllerUI*>(hub->newGameBilPanel);
    int skipped = 0;
    platform::Subscription restart =
        engine::Spades::gameSkippedEvent.Subscribe([&](engine::Spades::Data*) { ++skipped; });

    // Its wiring, whether or not the tutorial still hides the button.
    newGame->onClick().Invoke();
    Frames(2);
    ASSERT_TRUE(question->gameObject()->activeSelf()) << "asks first";
    ASSERT_TRUE(Tap(question->noButton.Get()));
    Frames(2);
    EXPECT_FALSE(question->gameObject()->activeSelf());
    EXPECT_EQ(skipped, 0);

    newGame->onClick().Invoke();
    Frames(2);
    ASSERT_TRUE(Tap(question->yesButton.Get()));
    Frames(2);
    EXPECT_EQ(skipped, 1) << "the game was restarted";
}

// South's blind-nil question may be asked while the settings screen and its rule question are
// open. It waits for them rather than come up unseen beneath them, where a tap meant for it
// would answer the rule question instead; once they close it shows and takes its own taps.
TEST_F(TableSettingsTest, TheBlindNilQuestionWaitsForTheSettingsScreenAndTakesItsOwnTaps) {
    table::UIManager* hub = Hub();
    ASSERT_NE(hub, nullptr);
    auto* question = static_cast<menus::NewGameBilControllerUI*>(hub->newGameBilPanel);
    table::BidTypeSelectionPanelControllerUI* blindNil = hub->bidTypeSelectionPanelController.Get();
    ASSERT_NE(blindNil, nullptr);
    int restarts = 0;
    hub->reloadGame = [&] { ++restarts; };
    std::vector<engine::BidType> answers;
    auto seeCardsTap = [&] {
        glm::vec2 centre(0.0f);
        EXPECT_TRUE(
            platform::EventSystem::ScreenCenter(blindNil->seeCardsButton->gameObject(), centre));
        platform::GameObject* hit = platform::EventSystem::Raycast(centre);
        platform::EventSystem::Click(centre);
        Frames(30);
        return hit;
    };

    hub->ShowSettingsPanel();
    Frames(2);
    hub->Settings().OnMatchScoreToggles(500);
    Frames(2);
    ASSERT_TRUE(question->gameObject()->activeInHierarchy());
    hub->ShowSelectBidTypePanel(nullptr, [&](engine::BidType type) { answers.push_back(type); });
    Frames(60);
    EXPECT_FALSE(blindNil->gameObject()->activeInHierarchy())
        << "the blind-nil question came up beneath the settings screen";

    // The player answers what they see: no keeps the game and the settings screen.
    ASSERT_TRUE(Tap(question->noButton.Get()));
    Frames(2);
    EXPECT_FALSE(blindNil->gameObject()->activeInHierarchy()) << "still under the settings";
    auto* settings = platform::FindObjectOfType<menus::SettingsPanelControllerUI>(true);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(Tap(settings->closeButton.Get()));
    Frames(60);
    ASSERT_TRUE(blindNil->gameObject()->activeInHierarchy()) << "asked once the screen closed";

    platform::GameObject* hit = seeCardsTap();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(blindNil->seeCardsButton->gameObject()))
        << "the tap went to " << hit->name();
    EXPECT_EQ(answers, std::vector<engine::BidType>{engine::BidType::SeeCards});
    EXPECT_EQ(restarts, 0);
}

}  // namespace
}  // namespace scenes
