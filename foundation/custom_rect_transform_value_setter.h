#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/weak_ref.h"

namespace foundation {

struct RectTrasformSetValue {
    platform::WeakRef<platform::RectTransform> target;
    glm::vec2 posShift{0.0f};
};

// Shifts its targets once, when it starts, unless the screen is at least twice as tall as wide.
class CustomRectTransformValueSetter : public platform::Component {
public:
    std::vector<RectTrasformSetValue> rectTrasformSetValues;

    void Start() override;
};

}  // namespace foundation
