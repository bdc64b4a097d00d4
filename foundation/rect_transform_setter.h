#pragma once

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/weak_ref.h"

namespace foundation {

// Sets the height or the y of a rect from scene wiring. Without a rect set, it takes the first
// one on its object or its children.
class RectTransformSetter : public platform::Component {
public:
    platform::WeakRef<platform::RectTransform> rectTransform;

    void SetHeight(float height);
    void SetY(float y);

    void Awake() override;

private:
    platform::RectTransform* Target();
};

}  // namespace foundation
