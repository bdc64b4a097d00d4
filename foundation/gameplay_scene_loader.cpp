/*
 * Resolves the current design to a scene name and waits for its asynchronous load in a coroutine.
 * Readiness is set only after the load is done; a load that cannot begin sets the failure flag
 * instead and leaves the module not ready.
 */
#include "foundation/gameplay_scene_loader.h"

#include <exception>

#include "foundation/global_settings_manager.h"
#include "platform/log.h"

namespace foundation {

void GameplaySceneLoader::LoadScene() {
    // A repeated call abandons the earlier wait, so one routine at a time reports readiness.
    if (loading_.IsRunning()) StopCoroutine(loading_);
    loading_ = platform::RoutineHandle();
    const GameDesign design = GlobalSettingsManager::GetGameDesign();
    platform::Log::Info(GlobalSettingsManager::DesignName(design));
    loading_ = StartCoroutine(LoadRoutine(GlobalSettingsManager::SceneFor(design)));
}

// The name is taken by value because the coroutine outlives the caller's temporary string.
platform::Routine GameplaySceneLoader::LoadRoutine(std::string scene) {
    operation = platform::SceneManager::LoadSceneAsync(scene);
    if (!operation) {
        loadFailed_ = true;
        platform::Log::Error("[Scene_Loader] The gameplay scene \"" + scene +
                             "\" cannot be loaded");
        if (onLoadFailed) {
            try {
                onLoadFailed(scene);
            } catch (const std::exception& e) {
                platform::Log::Error(std::string("[Scene_Loader] ") + e.what());
            }
        }
        co_return;
    }
    // The raw pointer stays valid during the wait because the member shares ownership of the
    // operation.
    platform::AsyncOperation* op = operation.get();
    co_await platform::WaitUntil([op] { return op->isDone(); });
    loading_ = platform::RoutineHandle();
    isInitialized_ = true;
}

}  // namespace foundation
