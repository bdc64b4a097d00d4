#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Object;
class GameObject;
class Component;
class AsyncOperation;

// The world: owns every GameObject and runs the frame loop. One per process.
class Engine {
public:
    static Engine& Instance();

    // One frame: Time::BeginFrame(dt) -> pending Starts -> input hook -> Update ->
    // routines (ResumeFrame) -> tweens -> LateUpdate -> render hook -> end-of-frame routines
    // -> deferred destroys -> scene loads. Nested calls are refused. The Update and LateUpdate
    // passes call, in creation order, only the components that override the method and are
    // started, enabled and active; what changes during a pass counts from the next component
    // on (one switched on further along is called in this pass, one behind waits a pass).
    void RunFrame(double realDeltaSeconds = 1.0 / 60.0);
    bool InFrame() const { return inFrame_; }
    // Frames begun so far.
    long long FrameIndex() const { return frameIndex_; }

    // OnApplicationPause(paused) on every woken component of an active object.
    void Pause(bool paused);
    bool IsPaused() const { return paused_; }
    // OnApplicationQuit on every woken component of an active object, then IsQuitting().
    void Quit();
    bool IsQuitting() const { return quitting_; }

    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // -1: as fast as the platform allows (vsync in a window).
    int TargetFrameRate() const { return targetFrameRate_; }

    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
    // Called after the pending Starts and before Update (pointer dispatch).
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

    // Tests: destroys every object (kept ones too), clears routines, tweens, time, scenes and
    // the hooks, and frees all memory.
    void Reset();

    // Every Awake of objects created while a BuildScope lives runs when the outermost scope
    // ends, in creation order (as for a scene being built).
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Components of the world in creation order (destroyed ones skipped by callers).
    const std::vector<Component*>& AllComponents() const { return components_; }
    // Live game objects in creation order.
    std::vector<GameObject*> AllGameObjects() const;
    std::size_t ObjectCount() const;
    // The components the next Update and LateUpdate passes will call (tests, benchmarks).
    std::size_t UpdatingCount() const { return Listed(kUpdate); }
    std::size_t LateUpdatingCount() const { return Listed(kLateUpdate); }

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    enum Pass { kUpdate = 0, kLateUpdate = 1, kPassCount = 2 };

    // The components one pass calls, in creation order. A component is listed while it is
    // started, enabled and active and its type overrides the pass's method. Leaving is a flag
    // on the component; its entry goes at the next Compact, so a pass under way never shifts.
    struct PassList {
        std::vector<Component*> entries;
        std::size_t cursor = 0;  // the entry being called while the pass runs
        bool running = false;
        bool stale = false;  // entries whose component has left
    };

    Engine();
    ~Engine();

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void Register(Component* component);
    // Awake (or queue it while building), then OnEnable and Start queueing as fits.
    void Activate(Component* component);
    void Deactivate(Component* component);
    void QueueStart(Component* component);
    void QueueDestroy(Object* object);
    void DestroyGameObject(GameObject* object);
    void DestroyComponent(Component* component);
    void RunDestroys();
    void RunStarts();
    void RunSceneLoads();
    void BuildScene(const std::string& name);
    void FlushAwakes();
    void Collect();
    template <class F>
    void SafeCall(Component* component, const char* what, F&& call);
    template <class F>
    void SafeHook(const char* what, F&& call);
    void RunPass(Pass pass);
    // Lists a started, enabled and active component in the passes its type takes part in.
    void List(Component* component);
    void Unlist(Component* component);
    void Compact(Pass pass);
    std::size_t Listed(Pass pass) const;
    // Marks an object dead now; its memory goes at a Collect one frame later.
    void Bury(Object* object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::array<PassList, kPassCount> passes_;
    std::uint64_t nextOrder_ = 0;
    std::vector<Object*> graveyard_;  // dead, memory not yet freed
    bool componentsDied_ = false;     // components_ holds dead entries
    std::vector<Component*> pendingStarts_;
    std::vector<Object*> pendingDestroys_;
    std::vector<Component*> pendingAwakes_;
    std::vector<std::shared_ptr<AsyncOperation>> pendingLoads_;
    std::string pendingSyncLoad_;
    bool hasPendingSyncLoad_ = false;
    std::map<std::string, std::function<void()>> scenes_;
    std::string activeScene_;
    std::function<void()> renderHook_;
    std::function<void()> inputHook_;
    int buildDepth_ = 0;
    int iterating_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitting_ = false;
    int targetFrameRate_ = -1;
    long long frameIndex_ = 0;
};

// Active components of type T in the loaded scenes, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace platform

#include "platform/find.h"
