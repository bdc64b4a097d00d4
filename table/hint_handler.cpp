/*
 * Swaps the highlight under a hinted card: Create first removes the old one, then builds, places
 * and remembers the new one, while Remove destroys what is remembered. The reference is weak, so a
 * highlight that went with its card simply reads as null.
 */
#include "table/hint_handler.h"

#include "platform/game_object.h"
#include "platform/transform.h"

namespace table {

void HintHandler::Create(const HintTemplate& hintTemplate, platform::Transform* parent,
                         glm::vec3 /*positionOffset*/, glm::quat /*rotation*/,
                         glm::vec2 /*scaleOffset*/, bool /*copyRect*/) {
    // This comes before the parent check, so a call with no usable parent still clears the old
    // highlight.
    Remove();
    if (parent == nullptr || parent->IsBeingDestroyed()) return;
    platform::GameObject* parentObject = parent->gameObject();
    platform::Component* copy =
        hintTemplate ? hintTemplate(parentObject) : HintSelection::CreateDefault(parentObject);
    HintSelection* made =
        copy != nullptr ? copy->gameObject()->GetComponent<HintSelection>() : nullptr;
    if (made == nullptr) return;
    platform::GameObject* object = made->gameObject();
    if (object->parent() != parentObject) object->SetParent(parentObject, false);
    platform::Transform* t = object->transform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f, 1.0f, 0.0f));
    object->SetAsFirstSibling();
    selection_ = made;
}

void HintHandler::Remove() {
    if (HintSelection* current = selection_.Get()) {
        // An object already on its way out is not destroyed a second time.
        if (!current->gameObject()->IsBeingDestroyed())
            platform::Object::Destroy(current->gameObject());
    }
    selection_.Reset();
}

}  // namespace table
