#pragma once

#include <functional>
#include <string>

#include "foundation/game_manager_services.h"

namespace scenes {

// Registers every scene of the game with the platform's scene manager. The table's app shell
// gets `services`; the boot scene's loader calls `onLoadFailed` with the scene's name when the
// gameplay scene cannot be loaded.
void RegisterScenes(const foundation::GameManagerServices& services,
                    std::function<void(const std::string& scene)> onLoadFailed = {});

// Loads the boot scene; false when there is none to load.
bool LoadFirstScene();

}  // namespace scenes
