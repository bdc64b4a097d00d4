#include "services/game_analytics_initializer.h"

#include "platform/game_analytics_sdk.h"

namespace services {

// Initialising twice (start of the component, then the installer) is harmless: the SDK ignores
// the second call.
void GameAnalyticsInitializer::Init() {
    platform::GameAnalyticsSdk::Initialize();
}

void GameAnalyticsInitializer::Start() {
    Init();
}

}  // namespace services
