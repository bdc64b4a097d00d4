// The settings screens as the table scene wires them.
#include <gtest/gtest.h>

#include "engine/testing_data_folder.h"
#include "foundation/game_events_logger.h"
#include "foundation/singleton_base.h"
#include "menus/league_menu.h"
#include "menus/rules_panel.h"
#include "menus/settings_button.h"
#include "menus/settings_panel_controller_ui.h"
#include "menus/statistics_panel.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "scenes/table_scene.h"
#include "table/player_names_info_panel_controller_ui.h"
#include "table/ui_manager.h"

namespace scenes {
namespace {

class TableSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::SingletonBase::ResetFlags();
        platform::Engine::Instance().Reset();
        platform::EventSystem::Reset();
        RegisterTableScene();
        platform::SceneManager::LoadScene(kTableSceneName);
        for (int i = 0; i < 3; ++i)
            platform::Engine::Instance().RunFrame(1.0 / 60.0);
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
    }
    static bool Tap(platform::Component* c) {
        return c != nullptr && platform::EventSystem::Tap(c->gameObject());
    }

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

}  // namespace
}  // namespace scenes
