#include "scenes/service_hooks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing_data_folder.h"
#include "foundation/game_design.h"
#include "foundation/global_settings_manager.h"
#include "platform/engine.h"
#include "platform/player_prefs.h"

namespace scenes {
namespace {

// An unfilled service would pass silently (the shell falls back), so each is checked here.
TEST(ShellServicesTest, EveryServiceIsFilledWithTheProgramsOwn) {
    engine::TestingDataFolder folder;
    platform::Engine::Instance().Reset();
    const foundation::GameManagerServices services = MakeShellServices();
    ASSERT_TRUE(services.launchCount);
    ASSERT_TRUE(services.remoteGet);
    ASSERT_TRUE(services.setCurrentCardBack);
    ASSERT_TRUE(services.createAnalyticService);
    ASSERT_TRUE(services.storeGameDesign);
    ASSERT_TRUE(services.sceneForDesign);

    platform::PlayerPrefs::SetInt("launch_count", 3);
    EXPECT_EQ(services.launchCount(), 3);
    EXPECT_EQ(services.sceneForDesign(foundation::GameDesign::New_4),
              foundation::GlobalSettingsManager::SceneFor(foundation::GameDesign::New_4));
    services.storeGameDesign(foundation::GameDesign::Org);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("gametype", -1),
              static_cast<int>(foundation::GameDesign::Org));
    // Before the table exists the first card back is kept for its collection.
    services.setCurrentCardBack(3, false);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("CURRENT_backs", -1), 3);
    EXPECT_NE(services.createAnalyticService(), nullptr);
    platform::Engine::Instance().Reset();
}

}  // namespace
}  // namespace scenes
