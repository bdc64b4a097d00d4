#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/game_design.h"
#include "foundation/i_analytic_service.h"

namespace foundation {

// What GameManager needs of services that live elsewhere. Each owner sets its hook once at
// start-up (before the first table scene is built); an unset hook means "service absent".
struct GameManagerServices {
    // LaunchCounter.LaunchCount. Unset: read from the preference "launch_count" (0 when absent).
    static inline std::function<int()> launchCount;
    // The remote-configuration text value of `key`, or `defaultValue`. Unset: `defaultValue`.
    static inline std::function<std::string(const std::string& key,
                                            const std::string& defaultValue)>
        remoteGet;
    // Makes card back `index` current (the card-back collection's SetCurrent). Unset: nothing.
    static inline std::function<void(int index, bool showInterstitial)> setCurrentCardBack;
    // Builds the game-result analytics listener. Unset: no listener.
    static inline std::function<std::unique_ptr<IAnalyticService>()> createAnalyticService;
    // Stores the chosen design (GlobalSettingsManager.GameDesign). Unset: the preference
    // "gametype" as an integer.
    static inline std::function<void(GameDesign)> storeGameDesign;
    // The scene of a design (GlobalSettingsManager.ScenesDict). Unset: the built-in table.
    static inline std::function<std::string(GameDesign)> sceneForDesign;

    // The built-in design-to-scene table ("" for an unknown design).
    static std::string DefaultSceneForDesign(GameDesign design);
    // Every hook unset (tests).
    static void Reset();
};

}  // namespace foundation
