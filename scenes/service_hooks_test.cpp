#include "scenes/service_hooks.h"

#include <gtest/gtest.h>

#include "engine/player_log_history.h"
#include "engine/stats_manager.h"
#include "engine/testing_data_folder.h"
#include "foundation/game_events_logger.h"
#include "foundation/game_manager_services.h"
#include "platform/engine.h"

namespace scenes {
namespace {

// The statistics' milestones reach analytics through the hooks alone (the game sets nothing).
TEST(ServiceHooksTest, RoundMilestonesReachAnalytics) {
    engine::TestingDataFolder folder;
    platform::Engine::Instance().Reset();
    engine::StatsManager::Forget();
    engine::StatsManager::SetEventLogger(nullptr);
    InstallServiceHooks();
    foundation::GameEventsLogger::ClearLogged();
    engine::StatsManager::PlayerLogHistory().RoundsPlayed = 2;
    engine::StatsManager::CheckRoundMilestonesAndSendEvents();
    EXPECT_EQ(foundation::GameEventsLogger::LoggedCount("Rounds2_ended_beforeD4"), 1);

    engine::StatsManager::SetEventLogger(nullptr);
    foundation::GameManagerServices::Reset();
    engine::StatsManager::Forget();
    platform::Engine::Instance().Reset();
}

}  // namespace
}  // namespace scenes
