#pragma once

#include <memory>
#include <string>

namespace platform {

class GameObject;

// Base of everything that lives in the world (game objects and components). The world owns
// objects; code holds raw pointers to observe them and WeakRef where they may die first.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    // A component shares its object's name: renaming either renames both.
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the life of the process, increasing in creation order.
    int GetInstanceID() const { return instanceId_; }

    // True once the object has really been destroyed (after the frame that asked for it).
    bool IsDestroyed() const { return dead_; }
    // True from the moment Destroy was called on it, on its object or on an ancestor (or once
    // it has been destroyed).
    virtual bool IsBeingDestroyed() const { return destroyPending_ || dead_; }

    // Destroys at the end of the current frame; the object keeps answering until then.
    // Destroying a GameObject destroys its components and children.
    static void Destroy(Object* object);
    // Destroys now. The memory stays until the end of the frame after the one it died in, so
    // a raw pointer still answers IsDestroyed() (true) right after the frame; keep a WeakRef
    // for anything longer.
    static void DestroyImmediate(Object* object);
    // Keeps the object (its root, in fact) across single-mode scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Shared flag flipped to false when the object is destroyed (used by WeakRef).
    std::shared_ptr<const bool> AliveFlag() const { return alive_; }

protected:
    // Called by the world when the object is destroyed now.
    virtual void DestroyNow() = 0;

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;

    void MarkDead(long long frame) {
        dead_ = true;
        *alive_ = false;
        diedInFrame_ = frame;
    }

    std::string name_;
    int instanceId_;
    bool destroyPending_ = false;
    bool dead_ = false;
    long long diedInFrame_ = 0;
    std::shared_ptr<bool> alive_;
};

}  // namespace platform
