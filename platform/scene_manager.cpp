/*
 * Registers scenes by name, and either builds one at once or leaves a request on the shared
 * Engine. The functions keep no state of their own: registrations, pending loads and the active
 * name live in the Engine singleton. An asynchronous request is an operation shared by the caller
 * and the engine's pending list, and its Finish marks it done and runs the listeners.
 */
#include "platform/scene_manager.h"

#include <exception>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

void AsyncOperation::AddCompleted(Callback callback) {
    if (!callback) return;
    if (!done_) {
        completed.Add(std::move(callback));
        return;
    }
    try {
        callback(*this);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in scene load completion: ") + e.what());
    } catch (...) {
        Log::Error("Exception in scene load completion");
    }
}

void AsyncOperation::Finish() {
    // Set before the event is raised, so listeners see isDone() as true, and one that calls
    // AddCompleted has its callback run at once instead of added to the event being raised.
    done_ = true;
    progress_ = 1.0f;
    completed.Raise(*this);
}

void SceneManager::Register(std::string name, Builder builder) {
    Engine::Instance().scenes_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Engine::Instance().scenes_.count(name) > 0;
}

void SceneManager::LoadScene(const std::string& name) {
    Engine& engine = Engine::Instance();
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    if (engine.inFrame_ || engine.iterating_ > 0) {
        // There is one slot, so a second LoadScene in the same frame replaces the first.
        engine.pendingSyncLoad_ = name;
        engine.hasPendingSyncLoad_ = true;
        return;
    }
    engine.BuildScene(name);
    engine.Collect();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    Engine& engine = Engine::Instance();
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->requestFrame_ = engine.frameIndex_;
    engine.pendingLoads_.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return Engine::Instance().activeScene_;
}

void SceneManager::Reset() {
    Engine& engine = Engine::Instance();
    engine.scenes_.clear();
    engine.pendingLoads_.clear();
    engine.hasPendingSyncLoad_ = false;
    engine.pendingSyncLoad_.clear();
}

}  // namespace platform
