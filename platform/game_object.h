#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {

class Transform;
class RectTransform;

// A named node of the world: an active flag, a parent, children in sibling order (sibling
// order is draw order) and the components it owns. Every GameObject has a Transform (or a
// RectTransform), which is its first component.
class GameObject : public Object {
public:
    // Creates an object owned by the world, active, under `parent` (or at the root).
    // `rect` gives it a RectTransform instead of a Transform.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool rect = false);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    // nullptr when the object has a plain Transform.
    RectTransform* rectTransform() const;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // Adds a component built from `args`. It wakes at once when the object is active (unless
    // a scene is being built, where every Awake runs after the builder).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        if (!Attach(std::move(component), Component::PassesOf<T>())) return nullptr;
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }

    // This object first, then its descendants depth-first in sibling order. Inactive objects
    // are skipped unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(includeInactive, found);
        return found;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    GameObject* parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: the root). With `worldPositionStays` the
    // world position, rotation and scale are kept. A parent that is this object or one of its
    // descendants is refused.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Direct child by name, or a descendant by "a/b/c" path (inactive ones included).
    GameObject* Find(const std::string& path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    bool keptAcrossLoads() const { return keepOnLoad_; }
    void SetName(std::string name) override;
    bool IsBeingDestroyed() const override;

protected:
    void DestroyNow() override;

private:
    friend class Engine;
    friend class Object;
    friend class Component;
    friend class Transform;

    explicit GameObject(std::string name);

    // `passes`: the per-frame passes the component's type overrides.
    bool Attach(std::unique_ptr<Component> component, std::uint8_t passes);

    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        for (GameObject* child : children_)
            child->CollectInChildren<T>(includeInactive, found);
    }

    // Recomputes activeInHierarchy for this subtree and delivers OnEnable/OnDisable.
    void RefreshActive();

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<GameObject*> children_;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keepOnLoad_ = false;
    bool dying_ = false;  // being torn down right now
};

}  // namespace platform
