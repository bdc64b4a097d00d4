/*
 * Checks what the settings and the launch counter write to the preferences and read back. Both
 * tests work in a testing data folder, and the counter test imitates separate program runs by
 * resetting the engine and reloading the preferences.
 */
#include "foundation/global_settings_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing_data_folder.h"
#include "foundation/launch_counter.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/player_prefs.h"

namespace foundation {
namespace {

TEST(GlobalSettingsManagerTest, DesignIsFixedUserTypeStoredScenesInOrder) {
    engine::TestingDataFolder data;
    EXPECT_EQ(GlobalSettingsManager::GetUserType(), UserType::Organic);
    GlobalSettingsManager::SetGameDesign(GameDesign::Org);
    // Org is stored as 1, yet the getter below still answers New_4. The fallback -5 matches no
    // design, so a missing key cannot pass.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("gametype", -5), 1);
    EXPECT_EQ(GlobalSettingsManager::GetGameDesign(), GameDesign::New_4);
    GlobalSettingsManager::SetUserType(UserType::NonOrganicTarget);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("user_type", -5), 1);
    EXPECT_EQ(GlobalSettingsManager::GetUserType(), UserType::NonOrganicTarget);

    std::vector<std::string> scenes;
    for (const auto& [design, scene] : GlobalSettingsManager::ScenesDict())
        scenes.push_back(scene);
    // Insertion order, not enum order: sorted by value, "Splash" would come first because None is
    // -1.
    EXPECT_EQ(scenes, (std::vector<std::string>{"N2", "N1", "O1", "Splash", "N3", "N4"}));
    EXPECT_EQ(GlobalSettingsManager::SceneFor(GameDesign::New_4), "N4");
    EXPECT_EQ(GlobalSettingsManager::DesignName(GameDesign::New_4), "New_4");
}

TEST(LaunchCounterTest, CountsEachRunWhenItStarts) {
    engine::TestingDataFolder data;
    for (int run = 1; run <= 2; ++run) {
        platform::Engine::Instance().Reset();
        platform::PlayerPrefs::Reload();  // a new run reads what the last one stored
        platform::GameObject::Create("LaunchCounter")->AddComponent<LaunchCounter>();
        // Adding the component does not count the run; its first frame does. In run 2 the count is
        // 1 before the frame and 2 after it.
        EXPECT_EQ(LaunchCounter::LaunchCount(), run - 1);
        platform::Engine::Instance().RunFrame();
        EXPECT_EQ(LaunchCounter::LaunchCount(), run);
    }
    // A count at the top of its range stays there.
    LaunchCounter::SetLaunchCount(std::numeric_limits<int>::max());
    platform::Engine::Instance().Reset();
    platform::GameObject::Create("LaunchCounter")->AddComponent<LaunchCounter>();
    platform::Engine::Instance().RunFrame();
    // Adding 1 here would overflow a signed int, which is undefined behaviour.
    EXPECT_EQ(LaunchCounter::LaunchCount(), std::numeric_limits<int>::max());
    platform::Engine::Instance().Reset();
}

}  // namespace
}  // namespace foundation
