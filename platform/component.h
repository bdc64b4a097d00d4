#pragma once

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

    // False for components that never update (transforms), so the frame loop skips them.
    bool receivesUpdates_ = true;

private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and no OnDisable since
    bool started_ = false;
    bool startQueued_ = false;
    bool awakeQueued_ = false;
};

}  // namespace platform
