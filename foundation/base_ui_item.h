#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "foundation/particle_system.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/weak_ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace foundation {

// A user-interface item that is spawned at a start point, spreads out, then flies to a target
// where it bursts. Its tweens and timers are bound to its own object: destroying the item (or
// its target, when one is set) stops its flight and nothing of it runs afterwards.
class BaseUIItem : public platform::Component {
public:
    using Callback = std::function<void()>;

    // Seconds between items; the spawner reads it from its template.
    float DelayLoopSpawn = 0.2f;
    platform::WeakRef<platform::RectTransform> rectTransform;
    platform::WeakRef<ParticleSystem> particleSystem;
    platform::WeakRef<platform::Image> icon;

    // A copy of this item (a template, usually inactive) created under `parent`, active.
    virtual BaseUIItem* Instantiate(platform::GameObject* parent) const = 0;

    // Stores the completion and the target and puts the item at `position` (anchored).
    void Construct(glm::vec2 position, glm::vec2 endPosition, Callback onComplete);
    // Flies to the target; the completion runs the stored one, then destroys the item's object
    // 0.1 seconds later.
    void Launch(Callback onTrigger);

    // Spread out before the flight.
    virtual void Setup_Launch() = 0;
    // Fly to `endPosition`; `onTrigger` on arrival, `onComplete` when done.
    virtual void Required_Launch(glm::vec2 endPosition, Callback onTrigger,
                                 Callback onComplete) = 0;

    // The object whose destruction ends the item's flight at once (optional).
    void SetTargetObject(platform::Object* target);

    glm::vec2 endPosition() const { return _endPosition; }
    bool launched() const { return launched_; }

    void Awake() override;
    void Update() override;

protected:
    Callback _onComplete;
    glm::vec2 _endPosition{0.0f};

private:
    platform::WeakRef<platform::Object> target_;
    bool hasTarget_ = false;
    bool launched_ = false;
};

}  // namespace foundation
