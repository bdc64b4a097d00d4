#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace engine {

// What South's seat needs of the highlight under the card its play hint picked: making it and
// taking it away. The table supplies it on the seat's object.
class IHintHandler : public platform::Component {
public:
    // Makes a copy of the seat's highlight template under `parent` and returns the highlight.
    // An empty template asks for the standard highlight.
    using HintTemplate = std::function<platform::Component*(platform::GameObject* parent)>;

    // Replaces the highlight by a new one under `parent`.
    virtual void Create(const HintTemplate& hintTemplate, platform::Transform* parent,
                        glm::vec3 positionOffset, glm::quat rotation, glm::vec2 scaleOffset,
                        bool copyRect) = 0;
    // Takes the highlight away, if there is one.
    virtual void Remove() = 0;
};

}  // namespace engine
