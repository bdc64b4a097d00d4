/*
 * Creates the menu together with the application shell, checks that the shell's start-up leaves it
 * hidden, then activates it by hand and taps through its buttons.
 */
#include "menus/league_menu.h"

#include <gtest/gtest.h>

#include "foundation/game_manager.h"
#include "menus/leaderboard_fake_panel.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "table/table_test_support.h"

namespace menus {
namespace {

class LeagueMenuTest : public table::testing::PanelTest {
protected:
    // The time scale is global, so it is put back to 1 for whatever test runs next.
    void TearDown() override {
        platform::Time::SetTimeScale(1.0f);
        PanelTest::TearDown();
    }
    // A missing button gives false here, which fails the caller's ASSERT_TRUE instead of crashing.
    static bool Tap(platform::Component* c) {
        return c != nullptr && platform::EventSystem::Tap(c->gameObject());
    }
};

TEST_F(LeagueMenuTest, TheShellLeavesItHiddenAndItsButtonsWorkWhenShown) {
    LeagueMenu* menu = nullptr;
    {
        platform::Engine::BuildScope scope;
        // No engine is passed, so Play is tested only for closing the menu.
        menu = LeagueMenu::Create(canvasRoot, nullptr);
        auto* shell =
            platform::GameObject::Create("GameManager")->AddComponent<foundation::GameManager>();
        shell->SetLeagueMenu(menu);
    }
    Frames(2);
    EXPECT_FALSE(menu->IsShowing());
    // Start-up must not leave time stopped behind a menu nobody can see.
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);

    menu->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_TRUE(Tap(menu->leaderboardButton.Get()));
    EXPECT_TRUE(menu->leaderboardFakePanel->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(menu->leaderboardFakePanel->closeButton.Get()));
    EXPECT_FALSE(menu->leaderboardFakePanel->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(menu->playButton.Get()));
    EXPECT_FALSE(menu->IsShowing());
}

}  // namespace
}  // namespace menus
