#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/find.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/weak_ref.h"

namespace foundation {

// A component of which one instance per type T is live: found in the loaded scenes or created on
// demand, kept across scene loads, withheld while the application quits. T derives from
// Singleton<T>.
//
// T's own creation steps go in OnBecameInstance(), which runs only when the waking component
// became the instance; a duplicate that arrives with a reloaded scene destroys itself and runs
// none of them (so it never, say, starts a second analytics listener).
template <class T>
class Singleton : public SingletonBase {
public:
    // The live instance, or null while quitting (callers must accept that).
    static T* Instance() {
        const std::string& name = TypeName();
        if (Quitting) {
            platform::Log::Warning(QuittingWarning(name));
            return nullptr;
        }
        if (QuittingLocal && !Persistent) {
            // Between a design change's clear and the next wake-up: only what exists is
            // returned, nothing is created.
            platform::Log::Warning(QuittingWarning(name));
            std::vector<T*> found = platform::FindObjectsOfType<T>();
            if (found.empty()) return nullptr;
            if (found.size() == 1) {
                InstanceRef() = found.front();
                return found.front();
            }
            return KeepFirst(found);
        }

        std::lock_guard<std::recursive_mutex> guard(Lock());
        if (T* current = InstanceRef().Get()) return current;
        std::vector<T*> found = platform::FindObjectsOfType<T>();
        if (found.empty()) {
            platform::Log::Info(CreatingInfo(name));
            platform::GameObject* object = platform::GameObject::Create(CreatedObjectName(name));
            T* created = object->AddComponent<T>();  // wakes at once
            InstanceRef() = created;
            return created;
        }
        if (found.size() == 1) {
            InstanceRef() = found.front();
            return found.front();
        }
        return KeepFirst(found);
    }

    // The live instance without any lookup, logging or creation (null when there is none).
    static T* Existing() { return InstanceRef().Get(); }

    // Per-type lock guarding the lookup. Recursive: creating the instance runs its wake-up,
    // which may look itself up.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static const std::string& TypeName() {
        static const std::string name = FullName(typeid(T));
        return name;
    }

    bool persistent() const { return persistent_; }
    // Scene data may change it.
    void SetPersistent(bool persistent) { persistent_ = persistent; }

    // The wake-up step; see WakeUp. Final so that no subclass can skip it.
    void Awake() final {
        if (WakeUp()) OnBecameInstance();
    }

protected:
    // T's own creation steps; run only when this component became the instance.
    virtual void OnBecameInstance() {}

    // The base wake-up step. Returns true when this component became the instance; false when
    // another live instance exists, in which case this component's whole object is destroyed.
    bool WakeUp() {
        // Already removed by a lookup's repair (its wake-up was held back while a scene was
        // built): it neither claims the instance nor takes its object down.
        if (IsBeingDestroyed()) return false;
        Persistent = persistent_;
        QuittingLocal = false;
        T* self = static_cast<T*>(this);
        T* current = InstanceRef().Get();
        if (current != nullptr && current != self) {
            platform::Object::Destroy(gameObject());
            return false;
        }
        InstanceRef() = self;
        // Always kept across loads, whatever the persistent flag says.
        platform::Object::DontDestroyOnLoad(gameObject());
        return true;
    }

private:
    static platform::WeakRef<T>& InstanceRef() {
        static platform::WeakRef<T> instance;
        return instance;
    }

    // Several instances: keep the first found, destroy the other components (not their objects).
    static T* KeepFirst(const std::vector<T*>& found) {
        platform::Log::Warning(SeveralWarning(TypeName(), static_cast<int>(found.size())));
        for (std::size_t i = 1; i < found.size(); ++i)
            platform::Object::Destroy(found[i]);
        InstanceRef() = found.front();
        return found.front();
    }

    bool persistent_ = true;
};

}  // namespace foundation
