/*
 * Runs the boot scene frame by frame without a display, once with a gameplay scene "N4" to load
 * and once without one. The fixture resets the engine and the remote configuration around each
 * test, because both are shared by the whole process, and registers the boot scene with no failure
 * handler. Each test then loads "Splash" and pumps frames until the outcome shows or a frame limit
 * is reached.
 */
#include "scenes/boot_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/testing_data_folder.h"
#include "foundation/extension_installer.h"
#include "foundation/firebase_initializer.h"
#include "foundation/gameplay_scene_loader.h"
#include "foundation/launch_counter.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/scene_manager.h"
#include "platform/time.h"

namespace scenes {
namespace {

class BootSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Instance().Reset();
        platform::RemoteConfig::Reset();
        // Handlers left by an earlier test would otherwise still be attached when start-up runs
        // here.
        foundation::FirebaseInitializer::OnFirebaseInitialized().Clear();
        RegisterBootScene();
    }
    void TearDown() override {
        platform::Engine::Instance().Reset();
        platform::RemoteConfig::Reset();
    }
    engine::TestingDataFolder data;
};

TEST_F(BootSceneTest, StartsEveryModuleAndLoadsTheTableWithRemoteValuesIn) {
    platform::RemoteConfig::SetServerValues(
        std::map<std::string, std::string>{{"match_score", "250"}});
    // Both stay empty until the builder of "N4" runs, so the comparisons at the end also fail when
    // the scene was never built.
    std::optional<std::string> matchScoreWhenBuilt;
    std::optional<int> launchCountWhenBuilt;
    platform::SceneManager::Register("N4", [&] {
        // Read inside the builder to prove the order: "250" means the server values were in before
        // the scene was built, while "500" would be the fallback.
        matchScoreWhenBuilt = foundation::FirebaseInitializer::Get("match_score", "500");
        launchCountWhenBuilt = foundation::LaunchCounter::LaunchCount();
    });
    platform::SceneManager::LoadScene("Splash");
    auto* installer = platform::FindObjectOfType<foundation::ExtensionInstaller>();
    ASSERT_NE(installer, nullptr);
    ASSERT_EQ(installer->Installers.size(), 9u);
    for (const foundation::ServiceInstaller& entry : installer->Installers) {
        EXPECT_NE(entry.Source.Get(), nullptr) << entry.Key;
    }
    int frames = 0;
    // The limit of 1200 frames turns a start-up that never finishes into a failed expectation
    // instead of a hanging test.
    while (!installer->IsFinished() && frames < 60 * 20) {
        platform::Engine::Instance().RunFrame();
        ++frames;
    }
    EXPECT_TRUE(installer->IsFinished());
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "N4");
    EXPECT_EQ(matchScoreWhenBuilt, "250");
    EXPECT_EQ(launchCountWhenBuilt, 1);
    EXPECT_NE(platform::FindObjectOfType<foundation::ExtensionInstaller>(), nullptr)
        << "the boot component outlives its scene";
}

TEST_F(BootSceneTest, AMissingGameplaySceneIsReportedInsteadOfWaitingForever) {
    std::optional<std::string> failed;
    // Registers "Splash" again, this time with a handler; nothing registers "N4" in this test, so
    // the load has to fail.
    RegisterBootScene([&failed](const std::string& scene) { failed = scene; });
    platform::ScopedLogCapture log;
    platform::SceneManager::LoadScene("Splash");
    for (int i = 0; i < 60 * 6 && !failed; ++i)
        platform::Engine::Instance().RunFrame();
    EXPECT_EQ(failed, "N4");
    auto* loader = platform::FindObjectOfType<foundation::GameplaySceneLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->LoadFailed());
    EXPECT_FALSE(loader->IsInitialized());
    EXPECT_EQ(log.CountText("[Scene_Loader] The gameplay scene \"N4\" cannot be loaded"), 1);
}

}  // namespace
}  // namespace scenes
