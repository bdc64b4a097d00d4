/*
 * Maintains the tree of GameObjects and the active state that follows from it. The Engine adopts
 * each created object, an object owns its components, and parent_ and children_ are plain pointers
 * that must be changed together. SetActive and SetParent both end in RefreshActive, which passes a
 * changed state down the subtree and has the Engine activate or deactivate components. Changes to
 * activity, parent or sibling order bump SceneRevision.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/scene_revision.h"
#include "platform/transform.h"

namespace platform {

GameObject::GameObject(std::string name) {
    Object::SetName(std::move(name));
}

// Components carry the object's name too. The qualified call sets it on each one without going
// through an override, and the string is moved only after the loop has stopped reading it.
void GameObject::SetName(std::string name) {
    for (auto& c : components_)
        c->Object::SetName(name);
    Object::SetName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
    Engine& engine = Engine::Instance();
    GameObject* object = engine.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    // A destroyed parent does not make creation fail: the error is logged and the object ends up
    // at the root, so the caller still gets a valid pointer.
    if (parent != nullptr && parent->IsDestroyed()) {
        Log::Error("GameObject " + object->name() + " created under a destroyed parent");
        parent = nullptr;
    }
    if (parent != nullptr) {
        object->parent_ = parent;
        parent->children_.push_back(object);
        // Must be set before the transform is added, because Attach reads it to decide whether to
        // activate. A new object has activeSelf_ true, so the parent's state is the whole answer.
        object->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    if (rect) {
        object->transform_ = object->AddComponent<RectTransform>();
    } else {
        object->transform_ = object->AddComponent<Transform>();
    }
    return object;
}

RectTransform* GameObject::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

// On refusal the unique_ptr frees the component and AddComponent returns nullptr.
bool GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t passes) {
    if (IsDestroyed()) {
        Log::Error("AddComponent on destroyed GameObject " + name());
        return false;
    }
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->passes_ = passes;
    raw->Object::SetName(name());
    // Stored before the Engine hears of it, so a callback during activation can already find the
    // component. If callbacks add more and the vector grows, raw stays valid, as only the owning
    // pointers move.
    components_.push_back(std::move(component));
    Engine& engine = Engine::Instance();
    engine.Register(raw);
    if (activeInHierarchy_) engine.Activate(raw);
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    SceneRevision::Bump();
    RefreshActive();
}

void GameObject::RefreshActive() {
    // An object with activeSelf_ true under an inactive parent is inactive here. Switching its own
    // flag then changes nothing in the hierarchy, and the next line returns without callbacks.
    const bool now = activeSelf_ && !dying_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Written before any callback runs: children compute their state from it, and a nested call
    // compares against it.
    activeInHierarchy_ = now;
    Engine& engine = Engine::Instance();
    // Index loops: callbacks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // A callback flipped us again; the nested call has finished the work.
        if (activeInHierarchy_ != now) return;
        Component* c = components_[i].get();
        if (c->IsDestroyed()) continue;
        if (now) {
            engine.Activate(c);
        } else {
            engine.Deactivate(c);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != now) return;
        GameObject* child = children_[i];
        if (!child->IsDestroyed()) child->RefreshActive();
    }
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    return o;
}

// Counts the object as its own child, which is how SetParent also refuses an object as its own
// parent. A null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (IsDestroyed() || parent == parent_) return;
    SceneRevision::Bump();
    if (parent != nullptr && (parent->IsDestroyed() || parent->IsChildOf(this))) {
        Log::Error("SetParent refused for " + name() + ": the new parent is destroyed or below it");
        return;
    }
    glm::vec3 worldPosition{0.0f};
    glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 worldScale{1.0f};
    // Read while the old parent is still linked, since world values depend on it. Without
    // worldPositionStays the local values are left alone and the object moves with its new parent.
    if (worldPositionStays) {
        worldPosition = transform_->position();
        worldRotation = transform_->rotation();
        worldScale = transform_->lossyScale();
    }
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    // What was worked out from the old parent (world matrices, rects) is stale from here.
    SceneRevision::Bump();
    if (worldPositionStays) {
        transform_->SetPosition(worldPosition);
        transform_->SetRotation(worldRotation);
        glm::vec3 parentScale =
            parent_ != nullptr ? parent_->transform_->lossyScale() : glm::vec3(1.0f);
        glm::vec3 local = worldScale;
        for (int i = 0; i < 3; ++i) {
            // Works axis by axis: a world scale of 2 under a parent scale of 4 gives a local 0.5.
            // An axis where the parent's scale is 0 keeps the world value, avoiding a division by
            // zero.
            if (parentScale[i] != 0.0f) local[i] = worldScale[i] / parentScale[i];
        }
        transform_->SetLocalScale(local);
    }
    // Comes last so that callbacks see the new parent and the final transform.
    RefreshActive();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int GameObject::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    SceneRevision::Bump();
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The object is already out of the list, so the index is its final position. In A, B, C, D,
    // moving A to 2 leaves B, C, D and gives B, C, A, D; an index of 10 is cut to 3, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void GameObject::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(parent_->childCount());
}

// Follows one name per level: "a/b" picks the first live child "a", then looks for "b" below it.
// It does not go back to a second child called "a" if the first has no "b".
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* at = this;
    std::size_t start = 0;
    while (at != nullptr) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (GameObject* child : at->children_) {
            if (!child->IsDestroyed() && child->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr || slash == std::string::npos) return const_cast<GameObject*>(next);
        at = next;
        start = slash + 1;
    }
    return nullptr;
}

bool GameObject::IsBeingDestroyed() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        // The qualified call asks for each node's own flag; the virtual one would start this climb
        // again at every step.
        if (o->Object::IsBeingDestroyed()) return true;
    }
    return false;
}

void GameObject::DestroyNow() {
    Engine::Instance().DestroyGameObject(this);
}

}  // namespace platform
