/*
 * Fills the app shell's service table with functions that forward to the program's own static
 * state. The lambdas capture nothing, so the result can be copied and kept after this call, and
 * values such as the launch count are read when a service is called, not when the table is built.
 */
#include "scenes/service_hooks.h"

#include <memory>
#include <string>

#include "foundation/firebase_initializer.h"
#include "foundation/global_settings_manager.h"
#include "foundation/launch_counter.h"
#include "menus/customization_hooks.h"
#include "services/analytic_service.h"

namespace scenes {

foundation::GameManagerServices MakeShellServices() {
    foundation::GameManagerServices services;
    services.launchCount = [] { return foundation::LaunchCounter::LaunchCount(); };
    services.remoteGet = [](const std::string& key, const std::string& def) {
        return foundation::FirebaseInitializer::Get(key, def);
    };
    services.setCurrentCardBack = &menus::SetCurrentCardBack;
    // Every call makes a new listener, which the caller owns.
    services.createAnalyticService = []() -> std::unique_ptr<foundation::IAnalyticService> {
        return std::make_unique<services::AnalyticService>();
    };
    services.storeGameDesign = [](foundation::GameDesign design) {
        foundation::GlobalSettingsManager::SetGameDesign(design);
    };
    services.sceneForDesign = [](foundation::GameDesign design) {
        return foundation::GlobalSettingsManager::SceneFor(design);
    };
    return services;
}

}  // namespace scenes
