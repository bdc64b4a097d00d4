/*
 * Fills the function slots that the game and the app shell call, so that those parts need not
 * include the service classes themselves. Remote values, launch count, design and analytics calls
 * all pass through the lambdas set here. The lambdas capture nothing, so they hold no pointer into
 * a scene and stay valid after a scene is unloaded.
 */
#include "scenes/service_hooks.h"

#include <memory>
#include <string>

#include "engine/player_log_history.h"
#include "engine/spades_settings.h"
#include "engine/stats_manager.h"
#include "foundation/analytic_params.h"
#include "foundation/firebase_initializer.h"
#include "foundation/game_events_logger.h"
#include "foundation/game_manager_services.h"
#include "foundation/global_settings_manager.h"
#include "foundation/launch_counter.h"
#include "platform/render/renderer.h"
#include "platform/url_opener.h"
#include "services/analytic_service.h"

namespace scenes {

void InstallServiceHooks() {
    using foundation::GameManagerServices;
    // Only a game in a window hands links to the desktop; headless runs record them.
    platform::Renderer* renderer = platform::Renderer::Active();
    // No active renderer counts as headless; the null test comes first, so headless() is asked
    // only of a renderer that exists.
    platform::UrlOpener::SetLaunching(renderer != nullptr && !renderer->headless());
    GameManagerServices::launchCount = [] { return foundation::LaunchCounter::LaunchCount(); };
    GameManagerServices::remoteGet = [](const std::string& key, const std::string& def) {
        return foundation::FirebaseInitializer::Get(key, def);
    };
    GameManagerServices::createAnalyticService =
        []() -> std::unique_ptr<foundation::IAnalyticService> {
        // Each call makes a new service, and the caller owns it.
        return std::make_unique<services::AnalyticService>();
    };
    GameManagerServices::storeGameDesign = [](foundation::GameDesign design) {
        foundation::GlobalSettingsManager::SetGameDesign(design);
    };
    GameManagerServices::sceneForDesign = [](foundation::GameDesign design) {
        return foundation::GlobalSettingsManager::SceneFor(design);
    };
    engine::SpadesSettings::SetRemoteSource([](const std::string& key, const std::string& def) {
        return foundation::FirebaseInitializer::Get(key, def);
    });
    engine::StatsManager::SetEventLogger(
        [](const std::string& name) { foundation::GameEventsLogger::LogEvent(name); });
    // One balance change is reported twice under the same name: as an event with a "Balance"
    // parameter and as a resource entry.
    engine::PlayerLogHistory::SetCoinAnalytics([](int balance) {
        foundation::GameEventsLogger::LogEvent(
            "add_coin", foundation::AnalyticParams::New("Balance", balance), false);
        foundation::GameEventsLogger::GALogResourse("add_coin", balance);
    });
}

}  // namespace scenes
