#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/object.h"

namespace platform {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// A behaviour attached to a GameObject. The world calls the lifecycle methods:
// Awake (when added to an active object, or when its object first becomes active),
// OnEnable, Start (once, before the first Update and after every Awake of the scene being
// built), Update, LateUpdate, OnDisable, OnDestroy. An exception thrown by any of them is
// caught and logged.
class Component : public Object {
public:
    Component();
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (and not destroyed).
    bool isActiveAndEnabled() const;

    // Routines hosted by this component; they stop when it is disabled, its object is
    // deactivated, or it is destroyed. Starting while the object is inactive (or the component
    // is being destroyed) logs a warning and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle state, for the world and for tests.
    bool awoken() const { return awoken_; }
    bool IsBeingDestroyed() const override;
    void SetName(std::string name) override;
    bool started() const { return started_; }

protected:
    void DestroyNow() override;

private:
    friend class Engine;
    friend class GameObject;

    // The frame's passes, as bits: the world walks a pass only over the components whose type
    // overrides its method, so an image or a label costs nothing per frame. Worked out from the
    // type AddComponent makes (an override must be public to be seen here).
    static constexpr std::uint8_t kUpdatePass = 1;
    static constexpr std::uint8_t kLateUpdatePass = 2;
    template <class T>
    static constexpr std::uint8_t PassesOf() {
        using Base = void (Component::*)();
        std::uint8_t passes = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), Base>) passes |= kUpdatePass;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Base>) passes |= kLateUpdatePass;
        return passes;
    }

    GameObject* gameObject_ = nullptr;
    std::uint64_t order_ = 0;  // place in creation order, the order of every pass
    std::uint8_t passes_ = 0;  // the passes its type takes part in
    std::uint8_t listed_ = 0;  // the passes that call it now (started, enabled, active)
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and no OnDisable since
    bool started_ = false;
    bool startQueued_ = false;
    bool awakeQueued_ = false;
};

}  // namespace platform
