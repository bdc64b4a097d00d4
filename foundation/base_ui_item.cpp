/*
 * Runs one flying item from placement to removal: Construct stores the end point and completion,
 * Launch passes the end point to the derived class's Required_Launch, and the callback given along
 * with it schedules the object's destruction. Construct has to come before Launch, which reads
 * what it stored.
 */
#include "foundation/base_ui_item.h"

#include "platform/game_object.h"
#include "platform/tweens.h"

namespace foundation {

void BaseUIItem::Awake() {
    if (rectTransform.Get() == nullptr) rectTransform = gameObject()->rectTransform();
}

void BaseUIItem::Construct(glm::vec2 position, glm::vec2 endPosition, Callback onComplete) {
    _onComplete = std::move(onComplete);
    _endPosition = endPosition;
    if (rectTransform.Get() == nullptr) rectTransform = gameObject()->rectTransform();
    if (platform::RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(position);
}

void BaseUIItem::Launch(Callback onTrigger) {
    launched_ = true;
    // The flight can end after the item is gone, so the callback holds a weak reference and does
    // nothing when it is empty.
    platform::WeakRef<BaseUIItem> self(this);
    Required_Launch(_endPosition, std::move(onTrigger), [self] {
        BaseUIItem* item = self.Get();
        if (item == nullptr) return;
        if (item->_onComplete) item->_onComplete();
        platform::WeakRef<platform::GameObject> object(item->gameObject());
        platform::DelayedCall(
            0.1f,
            [object] {
                if (platform::GameObject* o = object.Get()) platform::Object::Destroy(o);
            },
            true)
            ->SetLink(item->gameObject());
    });
}

void BaseUIItem::SetTargetObject(platform::Object* target) {
    target_ = target;
    // Remembers that a target was given, because a dead weak reference reads null just like one
    // never set.
    hasTarget_ = target != nullptr;
}

void BaseUIItem::Update() {
    // The target has gone (its screen with it): the flight has nowhere to go.
    if (hasTarget_ && target_.Get() == nullptr) {
        hasTarget_ = false;
        platform::Object::Destroy(gameObject());
    }
}

}  // namespace foundation
