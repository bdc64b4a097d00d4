/*
 * Registers the boot and table scenes and picks the one to start with. RegisterScenes has to run
 * before LoadFirstScene, which finds only registered names.
 */
#include "scenes/scene_registry.h"

#include <utility>

#include "platform/scene_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/table_scene.h"

namespace scenes {

void RegisterScenes(const foundation::GameManagerServices& services,
                    std::function<void(const std::string& scene)> onLoadFailed) {
    RegisterBootScene(std::move(onLoadFailed));
    RegisterTableScene(services);
}

bool LoadFirstScene() {
    // The order is the preference: the table is loaded directly only when "Splash" is not
    // registered.
    for (const char* name : {"Splash", kTableSceneName}) {
        if (platform::SceneManager::IsRegistered(name)) {
            platform::SceneManager::LoadScene(name);
            return true;
        }
    }
    return false;
}

}  // namespace scenes
