#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/i_essential_service.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene_manager.h"

namespace foundation {

// The start-up module "Scene_Loader": loads the gameplay scene of the current design
// asynchronously and reports ready once it has loaded.
class GameplaySceneLoader : public platform::Component, public IEssentialService {
public:
    bool IsInitialized() const override { return isInitialized_; }
    std::string Name() const override { return "Scene_Loader"; }
    void Init() override { LoadScene(); }

    void LoadScene();

    // The gameplay scene cannot be loaded (it is not there): logged as an error; the program
    // checks this and exits with a clear message rather than waiting on the boot screen forever.
    bool LoadFailed() const { return loadFailed_; }
    // Set by the scene that creates the loader: called once when a load fails, with the scene's
    // name. Unset: the failure is only logged and kept in LoadFailed.
    std::function<void(const std::string& scene)> onLoadFailed;

private:
    platform::Routine LoadRoutine(std::string scene);

    bool isInitialized_ = false;
    bool loadFailed_ = false;
    platform::RoutineHandle loading_;
    std::shared_ptr<platform::AsyncOperation> operation;
};

}  // namespace foundation
