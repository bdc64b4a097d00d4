/*
 * Gives behaviours their link to the game object, the engine and the routine scheduler. It holds
 * little logic of its own: switching, destroying and coroutines are handed to the Engine and
 * RoutineScheduler singletons, after checks on the owning object. A component without an object is
 * tolerated throughout.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/scene_revision.h"
#include "platform/transform.h"

namespace platform {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy() && !IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneRevision::Bump();
    // On an inactive object only the flag changes; Engine::Activate reads enabled_ once the object
    // becomes active.
    if (IsDestroyed() || gameObject_ == nullptr || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        Engine::Instance().Activate(this);
    } else {
        Engine::Instance().Deactivate(this);
    }
}

// A component counts as going as soon as its object does, which also stops it from starting new
// coroutines.
bool Component::IsBeingDestroyed() const {
    return Object::IsBeingDestroyed() ||
           (gameObject_ != nullptr && gameObject_->IsBeingDestroyed());
}

void Component::SetName(std::string name) {
    // An attached component has no name of its own, so renaming it renames the whole object.
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

void Component::DestroyNow() {
    Engine::Instance().DestroyComponent(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // As in the engines this mirrors, only the object's activity matters here.
    if (IsBeingDestroyed() || gameObject_ == nullptr || !gameObject_->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + name() +
                     "' is inactive");
        return RoutineHandle{};
    }
    return RoutineScheduler::Instance().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle& handle) {
    RoutineScheduler::Instance().Stop(handle);
}

void Component::StopAllCoroutines() {
    RoutineScheduler::Instance().StopAll(this);
}

}  // namespace platform
