/*
 * Runs the world one frame at a time and owns its GameObjects. RunFrame goes through a fixed
 * order: starts, input, updates, routines, tweens, late updates, render, end-of-frame routines,
 * destroys and scene loads. Activate and Deactivate move a component through its lifecycle and in
 * or out of the lists that RunPass walks. Destruction has two steps: the callbacks run and Bury
 * marks the object dead, then Collect frees it in a later frame. iterating_ and inFrame_ tell that
 * a callback or a frame is under way, and Collect frees nothing while either is set.
 */
#include "platform/engine.h"

#include <algorithm>
#include <exception>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/scene_manager.h"
#include "platform/scene_revision.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween_manager.h"

namespace platform {

Engine& Engine::Instance() {
    // Never destroyed: components may reach other singletons from their destructors, and those
    // may already be gone at exit.
    static Engine* engine = new Engine();
    return *engine;
}

Engine::Engine() = default;
Engine::~Engine() = default;

template <class F>
void Engine::SafeCall(Component* component, const char* what, F&& call) {
    // Nothing is freed while a callback runs, so the caller's pointers stay readable.
    ++iterating_;
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + " of " + component->name() + ": " +
                   e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + what + " of " + component->name());
    }
    --iterating_;
}

// SafeCall for code that belongs to no component: the hooks, the scene builder, routines and
// tweens. A throw ends that step only, and the frame goes on with the next.
template <class F>
void Engine::SafeHook(const char* what, F&& call) {
    ++iterating_;
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + what);
    }
    --iterating_;
}

GameObject* Engine::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

void Engine::Register(Component* component) {
    // Numbers only go up, and Reset does not rewind them, so sorting by order_ is sorting by
    // creation. components_ does not own what it points to; the GameObject does.
    component->order_ = nextOrder_++;
    components_.push_back(component);
    SceneRevision::Bump();
}

// Puts a component into the list of each pass its type overrides, once it is started, enabled and
// active. Calling it again does no harm, since a bit already in listed_ is skipped.
void Engine::List(Component* c) {
    // The bits PassesOf sets in passes_ are tested here as 1 shifted by the pass number, so both
    // numberings have to agree.
    static_assert(Component::kUpdatePass == 1u << kUpdate &&
                  Component::kLateUpdatePass == 1u << kLateUpdate);
    if (!c->started_ || !c->isActiveAndEnabled()) return;
    for (int p = 0; p < kPassCount; ++p) {
        const auto bit = static_cast<std::uint8_t>(1u << p);
        if ((c->passes_ & bit) == 0 || (c->listed_ & bit) != 0) continue;
        c->listed_ |= bit;
        PassList& list = passes_[static_cast<std::size_t>(p)];
        std::vector<Component*>& entries = list.entries;
        // Entries stay sorted by order_: with 3, 7 and 9 in the list, a component of order 5 goes
        // in at index 1.
        const auto at = std::lower_bound(
            entries.begin(), entries.end(), c->order_,
            [](const Component* entry, std::uint64_t order) { return entry->order_ < order; });
        // Its entry may still be there from before it left.
        if (at != entries.end() && *at == c) continue;
        // With the cursor at 2, an insert at index 1 or 2 pushes the running entry to 3. Were the
        // cursor not moved along, the pass would call that entry a second time. An insert further
        // on is still reached in this pass.
        const auto index = static_cast<std::size_t>(at - entries.begin());
        entries.insert(at, c);
        // Behind the pass under way: the entry being called moved one on.
        if (list.running && index <= list.cursor) ++list.cursor;
    }
}

// Only clears the bits and marks the lists stale. The entries stay where they are, so a pass under
// way keeps its place; Compact removes them later.
void Engine::Unlist(Component* c) {
    for (int p = 0; p < kPassCount; ++p) {
        if ((c->listed_ & (1u << p)) != 0) passes_[static_cast<std::size_t>(p)].stale = true;
    }
    c->listed_ = 0;
}

void Engine::Compact(Pass pass) {
    PassList& list = passes_[pass];
    // Erasing during a pass would shift entries under its cursor and some would be missed; RunPass
    // calls again when it is done.
    if (!list.stale || list.running) return;
    const auto bit = static_cast<std::uint8_t>(1u << pass);
    std::erase_if(list.entries, [bit](const Component* c) { return (c->listed_ & bit) == 0; });
    list.stale = false;
}

// Counts bits and not entries, because an unlisted component keeps its entry until Compact.
std::size_t Engine::Listed(Pass pass) const {
    const auto bit = static_cast<std::uint8_t>(1u << pass);
    const std::vector<Component*>& entries = passes_[pass].entries;
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(),
                      [bit](const Component* c) { return (c->listed_ & bit) != 0; }));
}

void Engine::Bury(Object* object) {
    object->MarkDead(frameIndex_);
    graveyard_.push_back(object);
}

// Takes a component as far along as its state allows: Awake, then OnEnable, then either the pass
// lists or the queue for Start. The flags make it repeatable, so one that is enabled again gets
// OnEnable but no second Awake or Start.
void Engine::Activate(Component* c) {
    if (c->IsDestroyed() || !c->gameObject_->activeInHierarchy_) return;
    if (!c->awoken_) {
        // While a scene is being built, Awake waits for the outermost BuildScope to close, so it
        // can find everything the builder makes.
        if (buildDepth_ > 0) {
            if (!c->awakeQueued_) {
                c->awakeQueued_ = true;
                pendingAwakes_.push_back(c);
            }
            return;
        }
        // Set before the call, so an Activate reached from inside Awake does not run Awake again.
        // enabledCalled_ below is set early for the same reason.
        c->awoken_ = true;
        SafeCall(c, "Awake", [c] { c->Awake(); });
        // Destroyed (or switched off) by its own Awake: no OnEnable and no Start.
        if (c->IsBeingDestroyed() || !c->isActiveAndEnabled()) return;
    }
    if (!c->enabled_) return;
    if (!c->enabledCalled_) {
        c->enabledCalled_ = true;
        SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
    }
    if (c->IsDestroyed()) return;
    if (c->started_) {
        List(c);
    } else {
        QueueStart(c);
    }
}

// Unlisted first, so a pass under way does not call it any more. Routines are stopped after
// OnDisable, which also catches one that OnDisable itself started.
void Engine::Deactivate(Component* c) {
    Unlist(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
    }
    c->StopAllCoroutines();
}

void Engine::QueueStart(Component* c) {
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(c);
}

// Only marks and queues; RunDestroys does the work at the end of the frame. Until then RunPass
// skips the component by its pending state.
void Engine::QueueDestroy(Object* object) {
    SceneRevision::Bump();
    object->destroyPending_ = true;
    pendingDestroys_.push_back(object);
}

void Engine::DestroyComponent(Component* c) {
    if (c->IsDestroyed()) return;
    GameObject* owner = c->gameObject_;
    // A Transform may go only together with its object, and DestroyGameObject sets dying_ before
    // it gets here. Otherwise the request is dropped and the pending mark taken back, so the
    // Transform carries on as before.
    if (owner != nullptr && c == owner->transform_ && !owner->dying_) {
        Log::Error("Can't destroy the Transform of " + owner->name() + "; destroy the GameObject");
        c->destroyPending_ = false;
        return;
    }
    Deactivate(c);
    SceneRevision::Bump();
    if (c->awoken_) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
    // OnDestroy runs game code, which may have started routines or had the component listed again,
    // so both are undone once more before the burial.
    c->StopAllCoroutines();
    Unlist(c);
    Bury(c);
    componentsDied_ = true;
}

// Takes down the components first, then the children, then the link to the parent. dying_ stops a
// callback that destroys the same object again from starting a second round.
void Engine::DestroyGameObject(GameObject* go) {
    if (go->IsDestroyed() || go->dying_) return;
    // Going inactive delivers OnDisable to the whole subtree, as deactivation does.
    go->dying_ = true;
    SceneRevision::Bump();
    go->RefreshActive();
    // By index with the size read anew, since a callback may add components and make the vector
    // move.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        DestroyComponent(go->components_[i].get());
    }
    // A child may be moved away by a callback while we walk, so take a copy.
    const std::vector<GameObject*> children = go->children_;
    // Each child also takes itself out of children_ as it dies, which would upset a walk over the
    // list itself.
    for (GameObject* child : children) {
        if (child->parent_ == go) DestroyGameObject(child);
    }
    if (go->parent_ != nullptr) {
        auto& siblings = go->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go), siblings.end());
        go->parent_ = nullptr;
        SceneRevision::Bump();  // its world matrix and rect no longer follow the parent
    }
    Bury(go);
}

void Engine::RunStarts() {
    // Starts may add components whose Start also runs in this pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        // Cleared before the checks, so a component passed over here can be queued again by a
        // later Activate.
        c->startQueued_ = false;
        if (c->started_ || c->IsBeingDestroyed()) continue;
        // Inactive now: it queues again when it is enabled.
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        SafeCall(c, "Start", [c] { c->Start(); });
        // RunStarts comes before the update pass, so a component gets its first Update in the same
        // frame as its Start.
        List(c);
    }
    pendingStarts_.clear();
}

void Engine::RunPass(Pass pass) {
    PassList& list = passes_[pass];
    const auto bit = static_cast<std::uint8_t>(1u << pass);
    ++iterating_;
    list.running = true;
    // Components added during the pass are not started yet, so none of them is listed.
    for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor) {
        Component* c = list.entries[list.cursor];
        // Unlisted earlier in this pass, its entry not yet removed.
        if ((c->listed_ & bit) == 0) continue;
        // A component queued for destruction is still listed until RunDestroys, so it has to be
        // asked; with an empty queue there is nothing to ask about.
        if (!pendingDestroys_.empty() && c->IsBeingDestroyed()) continue;
        if (pass == kUpdate) {
            SafeCall(c, "Update", [c] { c->Update(); });
        } else {
            SafeCall(c, "LateUpdate", [c] { c->LateUpdate(); });
        }
    }
    list.running = false;
    --iterating_;
    // Has to follow the reset of running, or Compact would refuse.
    Compact(pass);
}

void Engine::RunDestroys() {
    // OnDestroy may destroy more; those go in this pass as well.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        Object* o = pendingDestroys_[i];
        // An object may be queued twice, or may have gone already with its parent.
        if (!o->IsDestroyed()) o->DestroyNow();
    }
    pendingDestroys_.clear();
}

void Engine::RunSceneLoads() {
    if (hasPendingSyncLoad_) {
        // Cleared before the build, so a load asked for by the new scene is kept for the next
        // frame.
        hasPendingSyncLoad_ = false;
        BuildScene(pendingSyncLoad_);
    }
    // An asynchronous load finishes in a frame that began after it was asked for.
    std::vector<std::shared_ptr<AsyncOperation>> due;
    for (auto it = pendingLoads_.begin(); it != pendingLoads_.end();) {
        // Asked for in frame 7, a load is passed over at the end of frame 7 and built at the end
        // of frame 8.
        if ((*it)->requestFrame_ < frameIndex_) {
            due.push_back(*it);
            it = pendingLoads_.erase(it);
        } else {
            (*it)->progress_ = 0.5f;
            ++it;
        }
    }
    // Built only after the walk above, because a builder may ask for another load and change
    // pendingLoads_.
    for (auto& op : due) {
        BuildScene(op->sceneName_);
        op->Finish();
    }
}

// An unknown name is logged before anything is torn down, so the current scene stays as it is.
void Engine::BuildScene(const std::string& name) {
    auto found = scenes_.find(name);
    if (found == scenes_.end()) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // Single mode: every root not kept across loads goes, with its subtree.
    const std::size_t count = objects_.size();
    // The count is taken beforehand, so objects that OnDestroy callbacks create during the
    // teardown are not visited.
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* o = objects_[i].get();
        if (!o->IsDestroyed() && o->parent_ == nullptr && !o->keepOnLoad_) DestroyGameObject(o);
    }
    activeScene_ = name;
    const std::function<void()> builder = found->second;  // the builder may register scenes
    {
        // Closes after the builder even when that throws, since SafeHook catches; whatever was
        // built by then still gets its Awake.
        BuildScope scope;
        SafeHook("building scene", builder);
    }
}

void Engine::FlushAwakes() {
    ++iterating_;
    std::vector<Component*> batch;
    // Swapped out, so an Awake that opens a BuildScope of its own fills and flushes a fresh queue
    // while this batch is walked.
    batch.swap(pendingAwakes_);
    for (Component* c : batch) {
        c->awakeQueued_ = false;
        if (!c->IsDestroyed()) Activate(c);
    }
    --iterating_;
}

// Frees the dead, but only between frames and outside callbacks. Every list of plain pointers is
// purged before the memory goes.
void Engine::Collect() {
    if (graveyard_.empty() || iterating_ > 0 || inFrame_) return;
    // No list may keep a pointer to memory about to go.
    Compact(kUpdate);
    Compact(kLateUpdate);
    auto dead = [](const Object* o) { return o->IsDestroyed(); };
    if (componentsDied_) {
        std::erase_if(components_, dead);
        componentsDied_ = false;
    }
    std::erase_if(pendingStarts_, dead);
    std::erase_if(pendingAwakes_, dead);
    std::erase_if(pendingDestroys_, dead);
    // Memory goes one frame after death, so a raw pointer can still be asked right after the
    // frame that destroyed it.
    bool objectsDue = false;
    std::vector<Object*> waiting;
    for (Object* o : graveyard_) {
        // An object that died in frame 5 waits through the Collect of frame 5 and is freed by that
        // of frame 6.
        if (o->diedInFrame_ >= frameIndex_) {
            waiting.push_back(o);
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            // A component of a dead object goes with its object.
            GameObject* owner = c->gameObject_;
            if (owner != nullptr && !owner->IsDestroyed()) {
                std::erase_if(owner->components_, [c](const auto& own) { return own.get() == c; });
            }
        } else {
            objectsDue = true;
        }
    }
    // Objects go after the loop, which still reads the owners of dead components.
    if (objectsDue) {
        std::erase_if(objects_, [this](const auto& o) {
            return o->IsDestroyed() && o->diedInFrame_ < frameIndex_;
        });
    }
    graveyard_.swap(waiting);
}

void Engine::RunFrame(double realDeltaSeconds) {
    if (inFrame_ || iterating_ > 0) {
        Log::Error("RunFrame called from inside a frame or a callback; ignored");
        return;
    }
    inFrame_ = true;
    ++frameIndex_;
    Time::BeginFrame(realDeltaSeconds);
    RunStarts();
    if (inputHook_) SafeHook("input", inputHook_);
    RunPass(kUpdate);
    SafeHook("routines", [] { RoutineScheduler::Instance().ResumeFrame(); });
    SafeHook("tweens", [] { TweenManager::Instance().Update(); });
    RunPass(kLateUpdate);
    if (renderHook_) SafeHook("render", renderHook_);
    SafeHook("end-of-frame routines", [] { RoutineScheduler::Instance().ResumeEndOfFrame(); });
    // Destroys come after the render, so an object queued during the frame is still there when it
    // is drawn.
    RunDestroys();
    RunSceneLoads();
    // Collect does nothing while this is set, so it has to be cleared first.
    inFrame_ = false;
    Collect();
}

void Engine::Pause(bool paused) {
    paused_ = paused;
    // Components that a callback adds are not told of the pause.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->IsDestroyed() || !c->awoken_ || !c->gameObject_->activeInHierarchy_) continue;
        SafeCall(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

void Engine::Quit() {
    // The flag stays set until Reset, so OnApplicationQuit is delivered in one round only.
    if (quitting_) return;
    quitting_ = true;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->IsDestroyed() || !c->awoken_ || !c->gameObject_->activeInHierarchy_) continue;
        SafeCall(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
}

void Engine::Reset() {
    if (inFrame_ || iterating_ > 0) {
        Log::Error("Engine::Reset called from inside a frame or a callback; ignored");
        return;
    }
    // Proper teardown, so components can let go of what they hold (OnDestroy).
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o->IsDestroyed() && o->parent_ == nullptr) DestroyGameObject(o);
    }
    // Anything left (created by an OnDestroy above) goes without callbacks.
    for (auto& o : objects_)
        o->MarkDead(frameIndex_);
    for (Component* c : components_)
        c->MarkDead(frameIndex_);
    RoutineScheduler::Instance().Clear();
    TweenManager::Instance().KillAll(false);
    Time::Reset();
    pendingStarts_.clear();
    pendingAwakes_.clear();
    pendingDestroys_.clear();
    pendingLoads_.clear();
    hasPendingSyncLoad_ = false;
    pendingSyncLoad_.clear();
    scenes_.clear();
    activeScene_.clear();
    renderHook_ = nullptr;
    inputHook_ = nullptr;
    buildDepth_ = 0;
    paused_ = false;
    quitting_ = false;
    targetFrameRate_ = -1;
    frameIndex_ = 0;
    // The lists of plain pointers are emptied before objects_, which holds the memory they point
    // to.
    components_.clear();
    for (PassList& list : passes_)
        list = PassList{};
    graveyard_.clear();
    componentsDied_ = false;
    objects_.clear();
}

Engine::BuildScope::BuildScope() {
    ++Engine::Instance().buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    Engine& engine = Engine::Instance();
    // Only the outermost scope flushes: from depth 2 to 1 nothing happens, from 1 to 0 the Awakes
    // run. The test for zero covers a Reset that cleared the depth while a scope was open.
    if (engine.buildDepth_ > 0 && --engine.buildDepth_ == 0) engine.FlushAwakes();
}

// Leaves out objects that are dead but not yet freed. The pointers are a snapshot and are not kept
// up to date.
std::vector<GameObject*> Engine::AllGameObjects() const {
    std::vector<GameObject*> live;
    for (const auto& o : objects_) {
        if (!o->IsDestroyed()) live.push_back(o.get());
    }
    return live;
}

std::size_t Engine::ObjectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& o) { return !o->IsDestroyed(); }));
}

}  // namespace platform
