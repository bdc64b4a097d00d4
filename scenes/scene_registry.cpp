#include "scenes/scene_registry.h"

#include "platform/scene_manager.h"

namespace scenes {

void RegisterScenes() {}

bool LoadFirstScene() {
    for (const char* name : {"Splash", "N4"}) {
        if (platform::SceneManager::IsRegistered(name)) {
            platform::SceneManager::LoadScene(name);
            return true;
        }
    }
    return false;
}

}  // namespace scenes
