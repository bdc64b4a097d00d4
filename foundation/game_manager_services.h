#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/game_design.h"
#include "foundation/i_analytic_service.h"

namespace foundation {

// What GameManager needs of services that live elsewhere. The program builds one value where it
// starts and the table scene hands it to the manager it creates; an unset member means "service
// absent" and the manager falls back as each member says.
struct GameManagerServices {
    // LaunchCounter.LaunchCount. Unset: read from the preference "launch_count" (0 when absent).
    std::function<int()> launchCount;
    // The remote-configuration text value of `key`, or `defaultValue`. Unset: `defaultValue`.
    std::function<std::string(const std::string& key, const std::string& defaultValue)> remoteGet;
    // Makes card back `index` current (the card-back collection's SetCurrent). Unset: nothing.
    std::function<void(int index, bool showInterstitial)> setCurrentCardBack;
    // Builds the game-result analytics listener. Unset: no listener.
    std::function<std::unique_ptr<IAnalyticService>()> createAnalyticService;
    // Stores the chosen design (GlobalSettingsManager.GameDesign). Unset: the preference
    // "gametype" as an integer.
    std::function<void(GameDesign)> storeGameDesign;
    // The scene of a design (GlobalSettingsManager.ScenesDict). Unset: the built-in table.
    std::function<std::string(GameDesign)> sceneForDesign;

    // The built-in design-to-scene table ("" for an unknown design).
    static std::string DefaultSceneForDesign(GameDesign design);
};

}  // namespace foundation
